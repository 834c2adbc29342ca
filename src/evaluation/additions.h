// The record of a duel's scoring: every addition to either score, in the order it was made.
#ifndef DUELCALC_EVALUATION_ADDITIONS_H_
#define DUELCALC_EVALUATION_ADDITIONS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace duelcalc {

/// The two fighters: the user's own (Y) and the enemy (E).
enum class Side : std::uint8_t { kUser, kEnemy };

inline constexpr Side kSides[] = {Side::kUser, Side::kEnemy};

/// What an addition comes from: an item, or one of the comparisons of the two fighters. This is
/// the order in which they are scored, the one place where it is declared: the seven items in the
/// reverse of their questionnaire order, then the weapon, then the armour; then the comparisons.
/// It fixes the last bits of the scores.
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

/// One addition to one score.
struct Addition {
  Source source;
  Side side;            ///< whose score it raises
  std::int16_t number;  ///< the item's number on its menu; 0 for a comparison
  double amount;
};

/// The additions of one duel, for a caller that wants to show where the scores come from.
class Additions {
 public:
  /// 18 items, and seven comparisons that each add to both scores at most.
  static constexpr std::size_t kCapacity = 18 + 2 * 7;

  void Add(const Addition& addition) {
    if (count_ < kCapacity) entries_[count_++] = addition;
  }
  std::span<const Addition> entries() const { return {entries_.data(), count_}; }

 private:
  std::array<Addition, kCapacity> entries_{};
  std::size_t count_ = 0;
};

}  // namespace duelcalc

#endif  // DUELCALC_EVALUATION_ADDITIONS_H_
