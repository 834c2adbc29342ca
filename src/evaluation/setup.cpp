#include "evaluation/setup.h"

#include <utility>

#include "equipment/armour.h"
#include "equipment/gear.h"
#include "equipment/jewellery.h"
#include "equipment/weapons.h"

namespace duelcalc {
namespace {

constexpr SetupField Value(Text name, std::int16_t Fighter::*value) {
  return {name, value, nullptr, nullptr, nullptr, nullptr};
}
constexpr SetupField Chosen(Text name, std::int16_t Equipment::*item, const Category& category,
                            const ChoiceMenu& choices) {
  return {name, nullptr, item, &category, &choices, nullptr};
}
constexpr SetupField Worn(Text name, std::int16_t Equipment::*item, const Category& category,
                          const ItemMenu& menu) {
  return {name, nullptr, item, &category, nullptr, &menu};
}

// The items come first among the sources, one for each item field.
constexpr std::size_t kItemSources = kSetupFields - kFirstItemField;
static_assert(static_cast<std::size_t>(Source::kArmour) + 1 == kItemSources);

/// The field each source judges, indexed by Source; null for the two records.
const std::array<const SetupField*, kSourceCount>& FieldsBySource() {
  static const std::array<const SetupField*, kSourceCount> fields = [] {
    std::array<const SetupField*, kSourceCount> by_source{};
    for (std::size_t source = 0; source < kSourceCount; ++source) {
      const Source judging{static_cast<std::uint8_t>(source)};
      for (const SetupField& field : kSetupOrder) {
        if (field.category != nullptr ? field.category->source == judging
                                      : field.value == ComparedValue(judging)) {
          by_source[source] = &field;
        }
      }
    }
    return by_source;
  }();
  return fields;
}

/// Applies the bonus of every item, category by category in the order of Source, the user's
/// before the enemy's in each: that order fixes the last bits of the scores. Returns false at the
/// first answer that names no entry.
bool ScoreItems(const DuelSetup& setup, Evaluation& evaluation) {
  const auto& fields = FieldsBySource();
  for (std::size_t source = 0; source < kItemSources; ++source) {
    const SetupField& field = *fields[source];
    for (Side side : kSides) {
      std::int16_t number = setup[side].equipment.*field.item;
      double& score = side == Side::kUser ? evaluation.Yres : evaluation.Eres;
      if (!ApplyBonus(*field.category, side, number, setup[side].equipment.weapon, score,
                      &evaluation.additions)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

constinit const std::array<SetupField, kSetupFields> kSetupOrder = {{
    Value("СИЛА"_text, &Fighter::strength),
    Value("ЛОВКОСТЬ"_text, &Fighter::adroitness),
    Value("ИНТУИЦИЯ"_text, &Fighter::intuition),
    Value("ВЫНОСЛИВОСТЬ"_text, &Fighter::health),
    Value("ПОБЕДЫ"_text, &Fighter::win),
    Value("ПОРАЖЕНИЯ"_text, &Fighter::loose),
    Chosen("ОРУЖИЕ"_text, &Equipment::weapon, kWeapons, kWeaponClassMenu),
    Chosen("БРОНЯ"_text, &Equipment::armor, kArmours, kArmourTypeMenu),
    Worn("ШЛЕМ"_text, &Equipment::hat, kHelmets, kHelmetMenu),
    Worn("ЩИТ"_text, &Equipment::shield, kShields, kShieldMenu),
    Worn("САПОГИ"_text, &Equipment::shoes, kBoots, kBootsMenu),
    Worn("ПЕРЧАТКИ"_text, &Equipment::gloves, kGloves, kGlovesMenu),
    Worn("КОЛЬЦО"_text, &Equipment::ring, kRings, kRingMenu),
    Worn("АМУЛЕТ"_text, &Equipment::amylet, kAmulets, kAmuletMenu),
    Worn("СЕРЬГИ"_text, &Equipment::sergi, kEarrings, kEarringsMenu),
}};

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
      return FieldsBySource()[static_cast<std::size_t>(source)]->name;
  }
}

const Category* CategoryOf(Source source) {
  const SetupField* field = FieldsBySource()[static_cast<std::size_t>(source)];
  return field != nullptr ? field->category : nullptr;
}

}  // namespace duelcalc
