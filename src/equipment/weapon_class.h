// Weapon classes, and the one test through which every class-dependent amount is decided.
#ifndef DUELCALC_EQUIPMENT_WEAPON_CLASS_H_
#define DUELCALC_EQUIPMENT_WEAPON_CLASS_H_

#include <array>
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

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_WEAPON_CLASS_H_
