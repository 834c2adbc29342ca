/*
 * Scores a complete setup without a dialogue and holds the table that describes its fields.
 * EvaluateSetup runs the bonus stage on both sides' equipment, adds the fighter comparisons to the
 * same two totals, then maps the totals to a result, logging each addition on the way. The field
 * table ties each position of a setup to a name, a member and, for items, a category; setup links
 * are read and written by walking it.
 */
#include "duel/setup.h"

#include "duel/bonus_stage.h"
#include "equipment/armour.h"
#include "equipment/gear.h"
#include "equipment/jewellery.h"
#include "equipment/weapons.h"

namespace duelcalc {
namespace {

// With no category, a number outside the field's limits is reported by the link reader as out of
// range, not as missing from a menu.
constexpr SetupField Value(Text name, std::int16_t Fighter::*value) {
  return {name, value, nullptr, nullptr};
}
constexpr SetupField Worn(Text name, std::int16_t Equipment::*item, const Category& category) {
  return {name, nullptr, item, &category};
}

// Indexed by Source: the items in the order of the bonus stage, then the comparisons.
constexpr std::array<Text, kSourceCount> kSourceNames = {
    "СЕРЬГИ"_text,
    "АМУЛЕТ"_text,
    "КОЛЬЦО"_text,
    "ПЕРЧАТКИ"_text,
    "САПОГИ"_text,
    "ЩИТ"_text,
    "ШЛЕМ"_text,
    "ОРУЖИЕ"_text,
    "БРОНЯ"_text,
    "СИЛА"_text,
    "ЛОВКОСТЬ"_text,
    "ИНТУИЦИЯ"_text,
    "ВЫНОСЛИВОСТЬ"_text,
    "ПОБЕДЫ"_text,
    "СВОИ ПОБЕДЫ К ПОРАЖЕНИЯМ"_text,
    "ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ"_text,
};

}  // namespace

// The row order is the order of the numbers in a setup link, so moving a row would make existing
// links fill the wrong fields.
constinit const std::array<SetupField, kSetupFields> kSetupOrder = {{
    Value("СИЛА"_text, &Fighter::strength),
    Value("ЛОВКОСТЬ"_text, &Fighter::adroitness),
    Value("ИНТУИЦИЯ"_text, &Fighter::intuition),
    Value("ВЫНОСЛИВОСТЬ"_text, &Fighter::health),
    Value("ПОБЕДЫ"_text, &Fighter::win),
    Value("ПОРАЖЕНИЯ"_text, &Fighter::loose),
    Worn("ОРУЖИЕ"_text, &Equipment::weapon, kWeapons),
    Worn("БРОНЯ"_text, &Equipment::armor, kArmours),
    Worn("ШЛЕМ"_text, &Equipment::hat, kHelmets),
    Worn("ЩИТ"_text, &Equipment::shield, kShields),
    Worn("САПОГИ"_text, &Equipment::shoes, kBoots),
    Worn("ПЕРЧАТКИ"_text, &Equipment::gloves, kGloves),
    Worn("КОЛЬЦО"_text, &Equipment::ring, kRings),
    Worn("АМУЛЕТ"_text, &Equipment::amylet, kAmulets),
    Worn("СЕРЬГИ"_text, &Equipment::sergi, kEarrings),
}};

// weapon, armor, hat, shield, shoes, gloves, ring, amylet, sergi
constinit const DuelSetup kExampleSetup = {
    {{20, 15, 12, 18, 30, 10}, {17, 10, 9, 2, 3, 8, 7, 9, 10}},
    {{15, 15, 14, 18, 12, 8}, {36, 20, 11, 7, 4, 6, 5, 10, 11}},
};

std::optional<Evaluation> EvaluateSetup(const DuelSetup& setup) {
  Evaluation evaluation;
  // Copies, because the bonus stage rewrites a "none" answer to 0: helmet 12 becomes 0 here, while
  // the caller's setup keeps 12.
  Equipment Y = setup.Y.equipment;
  Equipment E = setup.E.equipment;
  if (!RunBonusStage(Y, E, evaluation.Yres, evaluation.Eres, &evaluation.additions)) {
    return std::nullopt;
  }
  // Taken before the comparisons add to the same totals: for kExampleSetup the user has 45.8 here
  // and 51.5 after them.
  evaluation.Yitems = evaluation.Yres;
  evaluation.Eitems = evaluation.Eres;
  CompareFighters(setup.Y.fighter, setup.E.fighter, evaluation.Yres, evaluation.Eres,
                  &evaluation.additions);
  evaluation.mapping = MapScores(evaluation.Yres, evaluation.Eres);
  return evaluation;
}

Text SourceName(Source source) {
  return kSourceNames[static_cast<std::size_t>(source)];
}

// Null for a comparison such as Source::kStrength, which no item category carries. The null test
// must come first, since the six fighter fields have no category to look into.
const Category* CategoryOf(Source source) {
  for (const SetupField& field : kSetupOrder) {
    if (field.category != nullptr && field.category->source == source) return field.category;
  }
  return nullptr;
}

}  // namespace duelcalc
