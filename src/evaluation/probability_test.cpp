#include "evaluation/probability.h"

#include <gtest/gtest.h>

namespace duelcalc {
namespace {

struct Case {
  double Yres;
  double Eres;
  double probability;
};

template <std::size_t N>
void ExpectProbabilities(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Yres << " : " << c.Eres);
    EXPECT_EQ(MapProbability(c.Yres, c.Eres), c.probability);
  }
}

TEST(MapProbability, SpecialCasesBeforeAnyQuotient) {
  const Case cases[] = {
      {0, 0, 50}, {0.7, 0.7, 50}, {11.1, 0, 100}, {1e-300, 0, 100}, {0, 11.1, 20}, {0, 1e-300, 20},
  };
  ExpectProbabilities(cases);
}

// A quotient that is exactly a decimal limit lands on the side where its single-precision value
// lies, since the limits themselves stay in double precision.
TEST(MapProbability, QuotientsOnTheLimits) {
  const Case cases[] = {
      {4, 10, 29},
      {3, 5, 30},
      {7, 10, 30},
      {4, 5, 40},
      {9, 10, 40},
      {6, 5, 52},
      {7, 5, 52},
      {8, 5, 56},
      {9, 5, 56},
      {11, 5, 62},
      {12, 5, 64},
      {13, 5, 64},
      {14, 5, 66},
      {16, 5, 70},
      {17, 5, 70},
      {18, 5, 70},
      {19, 5, 72},
      {21, 5, 76},
      {22, 5, 80},
      {23, 5, 80},
      {24, 5, 84},
      {26, 5, 86},
      {27, 5, 90},
      {28, 5, 90},
      {29, 5, 92},
      {31, 5, 94},
      {32, 5, 98},
      // The exact whole and half limits.
      {1, 2, 25},
      {2, 1, 58},
      {4, 1, 74},
      {5, 1, 84},
      {6, 1, 92},
  };
  ExpectProbabilities(cases);
}

TEST(MapProbability, RangesWithoutABandTakeTheBandBelow) {
  const Case cases[] = {
      {29, 10, 66}, {3, 1, 66}, {35, 10, 70}, {57, 10, 90}, {2.81, 1, 66}, {5.61, 1, 90},
  };
  ExpectProbabilities(cases);
}

TEST(MapProbability, OtherQuotients) {
  const Case cases[] = {
      {59, 10, 92},
      // One inside each band that no other case reaches.
      {15, 10, 54},
      {21, 10, 60},
      {31, 10, 68},
      {43, 10, 78},
      {47, 10, 82},
      {53, 10, 88},
      {63, 10, 96},
      {7, 1, 98},
      {1, 3, 1},
      {0.6, 10, 1},
      {5.7, 2.9, 58},
      {3.3, 4.5, 35},
      {51.5, 41.1, 52},
      {1e6, 1, 98},
      {1, 1e6, 1},
      // Just below 1, by less than single precision can tell: a quotient of exactly 1.
      {0.99999999, 1, 50},
      {0.9999, 1, 45},
  };
  ExpectProbabilities(cases);
}

}  // namespace
}  // namespace duelcalc
