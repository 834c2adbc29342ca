// The order of the scoring: what each addition is recorded as, and the bonus stage, which says
// for each of its steps the field it reads and the category that judges it.
#ifndef DUELCALC_EVALUATION_RULES_H_
#define DUELCALC_EVALUATION_RULES_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "equipment/armour.h"
#include "equipment/gear.h"
#include "equipment/item.h"
#include "equipment/jewellery.h"
#include "equipment/weapons.h"

namespace duelcalc {

/// What an addition comes from: an item, or one of the comparisons of the two fighters, in the
/// order in which they are scored: the bonus stage, then the comparisons. It fixes the last bits
/// of the scores.
enum class Source : std::uint8_t {
  kEarrings,
  kAmulet,
  kRing,
  kGloves,
  kBoots,
  kShield,
  kHelmet,
  kWeapon,
  kArmour,
  kStrength,
  kAgility,
  kIntuition,
  kEndurance,
  kWins,
  kUserRecord,
  kEnemyRecord,
};

inline constexpr std::size_t kSourceCount = static_cast<std::size_t>(Source::kEnemyRecord) + 1;

/// One step of the bonus stage: the field that names a side's entry, the category that judges
/// it, and what its additions are recorded as.
struct BonusStep {
  Source source;
  std::int16_t Equipment::*item;
  const Category* category;
};

/// The bonus stage, in its order, the user's item before the enemy's in each step: the seven
/// items in the reverse of their questionnaire order, then the weapon, then the armour.
inline constexpr std::array<BonusStep, 9> kBonusStage = {{
    {Source::kEarrings, &Equipment::sergi, &kEarrings},
    {Source::kAmulet, &Equipment::amylet, &kAmulets},
    {Source::kRing, &Equipment::ring, &kRings},
    {Source::kGloves, &Equipment::gloves, &kGloves},
    {Source::kBoots, &Equipment::shoes, &kBoots},
    {Source::kShield, &Equipment::shield, &kShields},
    {Source::kHelmet, &Equipment::hat, &kHelmets},
    {Source::kWeapon, &Equipment::weapon, &kWeapons},
    {Source::kArmour, &Equipment::armor, &kArmours},
}};

// Step i records its additions as Source i, so the items' sources come first.
static_assert([] {
  for (std::size_t i = 0; i < kBonusStage.size(); ++i) {
    if (static_cast<std::size_t>(kBonusStage[i].source) != i) return false;
  }
  return true;
}());

/// Whether a source is a step of the bonus stage, and so an item.
constexpr bool IsItemSource(Source source) {
  return static_cast<std::size_t>(source) < kBonusStage.size();
}

/// The step of the bonus stage that records its additions as an item source.
constexpr const BonusStep& StepOf(Source item) {
  return kBonusStage[static_cast<std::size_t>(item)];
}

}  // namespace duelcalc

#endif  // DUELCALC_EVALUATION_RULES_H_
