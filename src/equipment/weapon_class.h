// Weapon classes, a weapon's class, and the one test through which every class-dependent amount
// is decided.
#ifndef DUELCALC_EQUIPMENT_WEAPON_CLASS_H_
#define DUELCALC_EQUIPMENT_WEAPON_CLASS_H_

#include <array>
#include <cstddef>
#include <cstdint>

namespace duelcalc {

/// What an item needs its own side's weapon to be for its first amount.
enum class Wielding : std::uint8_t {
  kAnything,
  kKnife,  ///< knives and knuckledusters
  kSword,
  kClub,  ///< clubs and hammers
  kAxe,
  kAnyWeapon,  ///< any weapon number but 0
};

/// The weapon numbers of a class, both bounds included.
struct WeaponRange {
  std::int16_t first;
  std::int16_t last;
};

/// Knives and knuckledusters, swords, clubs and hammers, axes: the classes' weapon numbers.
inline constexpr std::array<WeaponRange, 4> kClassRanges = {
    {{1, 11}, {12, 20}, {21, 28}, {29, 41}}};

/// The weapon numbers of one class, kKnife to kAxe.
constexpr WeaponRange ClassRange(Wielding weapon_class) {
  return kClassRanges[static_cast<std::size_t>(weapon_class) -
                      static_cast<std::size_t>(Wielding::kKnife)];
}

/// Whether a weapon number meets a need. Numbers outside 0 to 41 are in no class and are not 0.
constexpr bool Wields(std::int16_t weapon, Wielding need) {
  switch (need) {
    case Wielding::kAnything:
      return true;
    case Wielding::kAnyWeapon:
      return weapon != 0;
    default: {
      const WeaponRange range = ClassRange(need);
      return range.first <= weapon && weapon <= range.last;
    }
  }
}

/// The weapon classes: 0 for no weapon, then c for the numbers of kClassRanges[c - 1].
inline constexpr std::size_t kWeaponClasses = kClassRanges.size() + 1;

/// The class of a weapon number from 0 to the last of the last class.
constexpr std::size_t ClassOf(std::int16_t weapon) {
  for (std::size_t c = 1; c < kWeaponClasses; ++c) {
    if (kClassRanges[c - 1].first <= weapon && weapon <= kClassRanges[c - 1].last) return c;
  }
  return 0;
}

/// The first weapon number of a class, which stands for the class.
constexpr std::int16_t FirstOfClass(std::size_t weapon_class) {
  return weapon_class == 0 ? 0 : kClassRanges[weapon_class - 1].first;
}

// Every weapon is in one class, the classes follow one another in the order of the numbers, and
// whether a weapon meets a need depends on its class alone.
static_assert([] {
  std::int16_t next = 1;
  for (const WeaponRange& range : kClassRanges) {
    if (range.first != next || range.last < range.first) return false;
    next = static_cast<std::int16_t>(range.last + 1);
  }
  constexpr Wielding kNeeds[] = {Wielding::kAnything, Wielding::kKnife, Wielding::kSword,
                                 Wielding::kClub,     Wielding::kAxe,   Wielding::kAnyWeapon};
  for (std::int16_t weapon = 0; weapon <= kClassRanges.back().last; ++weapon) {
    for (const Wielding need : kNeeds) {
      if (Wields(weapon, need) != Wields(FirstOfClass(ClassOf(weapon)), need)) return false;
    }
  }
  return true;
}());

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_WEAPON_CLASS_H_
