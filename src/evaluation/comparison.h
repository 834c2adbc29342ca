// The attribute and record comparison: the last additions to both scores.
#ifndef DUELCALC_EVALUATION_COMPARISON_H_
#define DUELCALC_EVALUATION_COMPARISON_H_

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

/// Compares the user's fighter Y with the enemy E, attribute by attribute, then by wins, then
/// each by its win/loss ratio, and adds each comparison's bonus to `Yres` or `Eres`, one addition
/// at a time in that order. Each addition is also entered in `log`, when there is one.
void CompareFighters(const Fighter& Y, const Fighter& E, double& Yres, double& Eres,
                     Additions* log = nullptr);

/// The value that the comparison of one attribute, kStrength to kWins, compares; null for any
/// other source.
std::int16_t Fighter::*ComparedValue(Source source);

}  // namespace duelcalc

#endif  // DUELCALC_EVALUATION_COMPARISON_H_
