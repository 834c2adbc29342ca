// The attribute and record comparison: the last additions to both scores.
#ifndef DUELCALC_EVALUATION_COMPARISON_H_
#define DUELCALC_EVALUATION_COMPARISON_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "evaluation/additions.h"

namespace duelcalc {

/// A fighter's attributes and record, stored as typed and never validated.
struct Fighter {
  std::int16_t strength = 0;
  std::int16_t adroitness = 0;  ///< agility
  std::int16_t intuition = 0;
  std::int16_t health = 0;  ///< endurance
  std::int16_t win = 0;
  std::int16_t loose = 0;  ///< losses
};

/// One comparison of an attribute, or of the wins, between the two fighters.
struct Comparison {
  std::int16_t Fighter::*value;
  double bonus;  ///< to the side that is ahead
  Source source;
};

/// The comparisons of the values, in their order; then each fighter's record is judged.
inline constexpr std::array<Comparison, 5> kComparisons = {{
    {&Fighter::strength, 0.5, Source::kStrength},
    {&Fighter::adroitness, 0.9, Source::kAgility},
    {&Fighter::intuition, 0.7, Source::kIntuition},
    {&Fighter::health, 0.5, Source::kEndurance},
    {&Fighter::win, 1.5, Source::kWins},
}};
// Made in the order of Source, as the additions are recorded.
static_assert([] {
  for (std::size_t i = 0; i < kComparisons.size(); ++i) {
    if (static_cast<std::size_t>(kComparisons[i].source) !=
        static_cast<std::size_t>(Source::kStrength) + i) {
      return false;
    }
  }
  return kComparisons.back().source == Source::kWins;
}());

/// What a tie adds to either score, in each comparison and each record.
inline constexpr double kTieBonus = 0.1;
/// What a record adds: a ratio of 2 or more, or below 0.5; or above 1 and below 2, or from 0.5
/// and below 1.
inline constexpr double kStrongRecord = 3.5;
inline constexpr double kFairRecord = 2;

/// Compares the user's fighter Y with the enemy E, attribute by attribute, then by wins, then
/// each by its win/loss ratio, and adds each comparison's bonus to `Yres` or `Eres`, one addition
/// at a time in that order. Each addition is also entered in `log`, when there is one.
void CompareFighters(const Fighter& Y, const Fighter& E, double& Yres, double& Eres,
                     Additions* log = nullptr);

/// The value that the comparison of one attribute, kStrength to kWins, compares; null for any
/// other source.
constexpr std::int16_t Fighter::*ComparedValue(Source source) {
  for (const Comparison& c : kComparisons) {
    if (c.source == source) return c.value;
  }
  return nullptr;
}

}  // namespace duelcalc

#endif  // DUELCALC_EVALUATION_COMPARISON_H_
