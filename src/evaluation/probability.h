// The victory probability: the quotient of the two scores, cut into fixed bands.
#ifndef DUELCALC_EVALUATION_PROBABILITY_H_
#define DUELCALC_EVALUATION_PROBABILITY_H_

namespace duelcalc {

/// The user's chance to win in whole percent, from the final scores (never negative).
double MapProbability(double Yres, double Eres);

}  // namespace duelcalc

#endif  // DUELCALC_EVALUATION_PROBABILITY_H_
