// The record of a duel's scoring: every addition to either score, in the order it was made.
#ifndef DUELCALC_EVALUATION_ADDITIONS_H_
#define DUELCALC_EVALUATION_ADDITIONS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "equipment/item.h"
#include "evaluation/rules.h"

namespace duelcalc {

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
  /// Both sides' items, and seven comparisons that each add to both scores at most.
  static constexpr std::size_t kCapacity = 2 * kBonusStage.size() + 2 * 7;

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
