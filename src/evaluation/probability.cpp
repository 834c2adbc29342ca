#include "evaluation/probability.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace duelcalc {
namespace {

struct Limit {
  double limit;
  double percent;
  bool own = true;  ///< false where the range has no band and takes the percentage below it
};

// From 1 upwards: a quotient up to and including `limit` gets `percent`, so the first band,
// from 1 to 1.2, is closed at both ends. The three ranges that have no band of their own take
// the percentage of the band below them.
constexpr bool kNoBand = false;
constexpr std::array<Limit, 27> kFromOne = {{
    {1.2, 50}, {1.4, 52}, {1.6, 54},          {1.8, 56},          {2, 58},
    {2.2, 60}, {2.4, 62}, {2.6, 64},          {2.8, 66},          {3, 66, kNoBand},
    {3.2, 68}, {3.4, 70}, {3.6, 70, kNoBand}, {3.8, 72},          {4, 74},
    {4.2, 76}, {4.4, 78}, {4.6, 80},          {4.8, 82},          {5, 84},
    {5.2, 86}, {5.4, 88}, {5.6, 90},          {5.8, 90, kNoBand}, {6, 92},
    {6.2, 94}, {6.4, 96},
}};
constexpr double kAboveAll = 98;

// Below 1: a quotient from `limit` up to the next limit above gets `percent`.
constexpr std::array<Limit, 6> kBelowOne = {{
    {0.9, 45},
    {0.8, 40},
    {0.7, 35},
    {0.6, 30},
    {0.5, 25},
    {0.4, 29},
}};
constexpr double kBelowAll = 1;

static_assert(std::is_sorted(kFromOne.begin(), kFromOne.end(),
                             [](Limit a, Limit b) { return a.limit < b.limit; }));
static_assert(std::is_sorted(kBelowOne.begin(), kBelowOne.end(),
                             [](Limit a, Limit b) { return a.limit > b.limit; }));

Mapping Decided(Decision decision, double probability) {
  return {decision, 0, {}, probability};
}

}  // namespace

Mapping MapScores(double Yres, double Eres) {
  if (Yres == Eres) return Decided(Decision::kEqualScores, 50);
  if (Eres == 0) return Decided(Decision::kNoEnemyScore, 100);
  if (Yres == 0) return Decided(Decision::kNoUserScore, 20);

  // The bands judge the quotient in single precision, widened back exactly for each comparison
  // with a double-precision limit.
  const float Preps = static_cast<float>(Yres / Eres);
  const double quotient = Preps;
  const auto found = [Preps](double lower, double upper, const Limit& limit) {
    return Mapping{Decision::kQuotientBands, Preps, {lower, upper, limit.own}, limit.percent};
  };
  if (quotient >= 1) {
    double lower = 1;
    for (const Limit& limit : kFromOne) {
      if (quotient <= limit.limit) return found(lower, limit.limit, limit);
      lower = limit.limit;
    }
    return found(lower, 0, {0, kAboveAll});
  }
  double upper = 1;
  for (const Limit& limit : kBelowOne) {
    if (quotient >= limit.limit) return found(limit.limit, upper, limit);
    upper = limit.limit;
  }
  return found(0, upper, {0, kBelowAll});
}

}  // namespace duelcalc
