#include "evaluation/probability.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace duelcalc {
namespace {

/// One band, from the lowest up: the quotients above the band before it (from 0 for the first)
/// up to `upper`, which the band holds or leaves to the next one.
struct Row {
  double upper;
  bool upper_included;
  double percent;
  bool own = true;  ///< false where the range has no band and takes the percentage below it
};

// Below 1 a band holds its lower limit, from 1 up its upper one; so the band from 1 to 1.2 holds
// both. The three ranges that have no band of their own take the percentage of the band below.
constexpr bool kBelow = false;  ///< the upper limit belongs to the band above
constexpr bool kHeld = true;    ///< the upper limit belongs to this band
constexpr bool kNoBand = false;
constexpr std::array<Row, 34> kBands = {{
    {0.4, kBelow, 1},
    {0.5, kBelow, 29},
    {0.6, kBelow, 25},
    {0.7, kBelow, 30},
    {0.8, kBelow, 35},
    {0.9, kBelow, 40},
    {1, kBelow, 45},
    {1.2, kHeld, 50},
    {1.4, kHeld, 52},
    {1.6, kHeld, 54},
    {1.8, kHeld, 56},
    {2, kHeld, 58},
    {2.2, kHeld, 60},
    {2.4, kHeld, 62},
    {2.6, kHeld, 64},
    {2.8, kHeld, 66},
    {3, kHeld, 66, kNoBand},
    {3.2, kHeld, 68},
    {3.4, kHeld, 70},
    {3.6, kHeld, 70, kNoBand},
    {3.8, kHeld, 72},
    {4, kHeld, 74},
    {4.2, kHeld, 76},
    {4.4, kHeld, 78},
    {4.6, kHeld, 80},
    {4.8, kHeld, 82},
    {5, kHeld, 84},
    {5.2, kHeld, 86},
    {5.4, kHeld, 88},
    {5.6, kHeld, 90},
    {5.8, kHeld, 90, kNoBand},
    {6, kHeld, 92},
    {6.2, kHeld, 94},
    {6.4, kHeld, 96},
}};
constexpr double kAboveAll = 98;  ///< the band above the highest limit, which has no upper one

static_assert(std::is_sorted(kBands.begin(), kBands.end(),
                             [](Row a, Row b) { return a.upper <= b.upper; }));
static_assert(std::all_of(kBands.begin(), kBands.end(),
                          [](Row row) { return row.upper_included == (row.upper > 1); }));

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
  Band band;
  band.lower_included = true;  // the lowest band holds 0
  for (const Row& row : kBands) {
    if (quotient < row.upper || (row.upper_included && quotient == row.upper)) {
      band.upper = row.upper;
      band.upper_included = row.upper_included;
      band.has_own_percent = row.own;
      return {Decision::kQuotientBands, Preps, band, row.percent};
    }
    band.lower = row.upper;
    band.lower_included = !row.upper_included;
  }
  band.has_own_percent = true;
  return {Decision::kQuotientBands, Preps, band, kAboveAll};
}

}  // namespace duelcalc
