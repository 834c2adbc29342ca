// The victory probability: the quotient of the two scores, cut into fixed bands.
#ifndef DUELCALC_EVALUATION_PROBABILITY_H_
#define DUELCALC_EVALUATION_PROBABILITY_H_

#include <cstdint>
#include <optional>

namespace duelcalc {

/// What settles the probability: one of three cases that need no quotient, or the quotient.
enum class Decision : std::uint8_t {
  kEqualScores,    ///< 50, both scores 0 included
  kNoEnemyScore,   ///< 100
  kNoUserScore,    ///< 20
  kQuotientBands,  ///< the band that holds Preps
};

/// The range of quotients that a percentage is given for, with whether each limit belongs to it.
/// Below 1 a range holds its lower limit and not its upper one; from 1 up it holds its upper limit
/// and not its lower one, except that the range from 1 to 1.2 holds both. The lowest range starts
/// at 0, which it holds; the highest has no upper limit.
struct Band {
  double lower = 0;
  bool lower_included = false;
  std::optional<double> upper;  ///< none for the highest range
  bool upper_included = false;
  bool has_own_percent = false;  ///< false for the three ranges that take the percentage below
};

/// How the scores were turned into the probability.
struct Mapping {
  Decision decision;
  float Preps;  ///< Yres / Eres in single precision, for kQuotientBands only; 0 otherwise
  Band band;    ///< for kQuotientBands only
  double probability;
};

/// Maps the final scores (never negative) to the user's chance to win, and says how.
Mapping MapScores(double Yres, double Eres);

/// The user's chance to win in whole percent, from the final scores (never negative).
inline double MapProbability(double Yres, double Eres) {
  return MapScores(Yres, Eres).probability;
}

}  // namespace duelcalc

#endif  // DUELCALC_EVALUATION_PROBABILITY_H_
