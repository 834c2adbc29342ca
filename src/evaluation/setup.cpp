#include "evaluation/setup.h"

#include <utility>

namespace duelcalc {
namespace {

/// Adds every item's amount, step by step in the order of the bonus stage, the user's before the
/// enemy's in each: that order fixes the last bits of the scores. Returns false at the first
/// answer that names no entry.
bool ScoreItems(const DuelSetup& setup, Evaluation& evaluation) {
  for (const BonusStep& step : kBonusStage) {
    const Category& category = *step.category;
    for (Side side : kSides) {
      const Equipment& equipment = setup[side].equipment;
      const std::int16_t number = equipment.*step.item;
      if (!category.Names(number)) return false;
      if (category.IsNone(number)) continue;
      const double amount = category.AmountOf(number, side, equipment.weapon);
      (side == Side::kUser ? evaluation.Yres : evaluation.Eres) += amount;
      evaluation.additions.Add({step.source, side, number, amount});
    }
  }
  return true;
}

}  // namespace

// weapon, armor, hat, shield, shoes, gloves, ring, amylet, sergi
constinit const DuelSetup kExampleSetup = {
    {{20, 15, 12, 18, 30, 10}, {17, 10, 9, 2, 3, 8, 7, 9, 10}},
    {{15, 15, 14, 18, 12, 8}, {36, 20, 11, 7, 4, 6, 5, 10, 11}},
};

std::optional<Evaluation> EvaluateSetup(const DuelSetup& setup) {
  // Built where it is returned: the dialogue scores every pass.
  std::optional<Evaluation> result(std::in_place);
  Evaluation& evaluation = *result;
  if (!ScoreItems(setup, evaluation)) {
    result.reset();
    return result;
  }
  evaluation.Yitems = evaluation.Yres;
  evaluation.Eitems = evaluation.Eres;
  CompareFighters(setup.Y.fighter, setup.E.fighter, evaluation.Yres, evaluation.Eres,
                  &evaluation.additions);
  evaluation.mapping = MapScores(evaluation.Yres, evaluation.Eres);
  return result;
}

Text SourceName(Source source) {
  switch (source) {
    case Source::kUserRecord:
      return "СВОИ ПОБЕДЫ К ПОРАЖЕНИЯМ"_text;
    case Source::kEnemyRecord:
      return "ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ"_text;
    default:
      return kSetupOrder[*FieldOf(source)].name;
  }
}

const Category* CategoryOf(Source source) {
  return IsItemSource(source) ? StepOf(source).category : nullptr;
}

}  // namespace duelcalc
