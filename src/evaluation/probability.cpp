#include "evaluation/probability.h"

#include <algorithm>
#include <array>

namespace duelcalc {
namespace {

struct Band {
  double limit;
  double percent;
};

// From 1 upwards: a quotient up to and including `limit` gets `percent`, so the first band,
// from 1 to 1.2, is closed at both ends. The three ranges that have no band of their own take
// the percentage of the band below them.
constexpr std::array<Band, 27> kFromOne = {{
    {1.2, 50}, {1.4, 52}, {1.6, 54}, {1.8, 56}, {2, 58},   {2.2, 60},
    {2.4, 62}, {2.6, 64}, {2.8, 66}, {3, 66},  // no band above 2.8
    {3.2, 68}, {3.4, 70}, {3.6, 70},           // no band above 3.4
    {3.8, 72}, {4, 74},   {4.2, 76}, {4.4, 78}, {4.6, 80}, {4.8, 82},
    {5, 84},   {5.2, 86}, {5.4, 88}, {5.6, 90}, {5.8, 90},  // no band above 5.6
    {6, 92},   {6.2, 94}, {6.4, 96},
}};
constexpr double kAboveAll = 98;

// Below 1: a quotient from `limit` up to the next limit above gets `percent`.
constexpr std::array<Band, 6> kBelowOne = {{
    {0.9, 45},
    {0.8, 40},
    {0.7, 35},
    {0.6, 30},
    {0.5, 25},
    {0.4, 29},
}};
constexpr double kBelowAll = 1;

static_assert(std::is_sorted(kFromOne.begin(), kFromOne.end(),
                             [](Band a, Band b) { return a.limit < b.limit; }));
static_assert(std::is_sorted(kBelowOne.begin(), kBelowOne.end(),
                             [](Band a, Band b) { return a.limit > b.limit; }));

}  // namespace

double MapProbability(double Yres, double Eres) {
  if (Yres == Eres) return 50;
  if (Eres == 0) return 100;
  if (Yres == 0) return 20;

  // The bands judge the quotient in single precision, widened back exactly for each comparison
  // with a double-precision limit.
  const float Preps = static_cast<float>(Yres / Eres);
  const double quotient = Preps;
  if (quotient >= 1) {
    for (const Band& band : kFromOne) {
      if (quotient <= band.limit) return band.percent;
    }
    return kAboveAll;
  }
  for (const Band& band : kBelowOne) {
    if (quotient >= band.limit) return band.percent;
  }
  return kBelowAll;
}

}  // namespace duelcalc
