#include "evaluation/probability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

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

// Each result the special cases and the bands can give, once, in order: a fault in any one of
// them, the rarest included, shows here.
TEST(MapProbability, GivesEveryResult) {
  const Case cases[] = {
      {1, 3, 1},     {0, 1, 20},    {0.55, 1, 25}, {0.45, 1, 29}, {0.65, 1, 30}, {0.75, 1, 35},
      {0.85, 1, 40}, {0.95, 1, 45}, {1.1, 1, 50},  {1.3, 1, 52},  {1.5, 1, 54},  {1.7, 1, 56},
      {1.9, 1, 58},  {2.1, 1, 60},  {2.3, 1, 62},  {2.5, 1, 64},  {2.7, 1, 66},  {3.1, 1, 68},
      {3.3, 1, 70},  {3.7, 1, 72},  {3.9, 1, 74},  {4.1, 1, 76},  {4.3, 1, 78},  {4.5, 1, 80},
      {4.7, 1, 82},  {4.9, 1, 84},  {5.1, 1, 86},  {5.3, 1, 88},  {5.5, 1, 90},  {5.9, 1, 92},
      {6.1, 1, 94},  {6.3, 1, 96},  {6.5, 1, 98},  {1, 0, 100},
  };
  ExpectProbabilities(cases);
}

// What a band says of itself: its limits, which of them it holds, and whether its percentage is
// its own.
TEST(MapScores, BandsSayWhatTheyHold) {
  struct Case {
    double quotient;
    Band band;
  };
  constexpr std::optional<double> kNone;
  const Case cases[] = {
      {0.1, {0, true, 0.4, false, true}},      {0.4, {0.4, true, 0.5, false, true}},
      {0.95, {0.9, true, 1, false, true}},     {1.1, {1, true, 1.2, true, true}},
      {1.3, {1.2, false, 1.4, true, true}},    {2, {1.8, false, 2, true, true}},
      {2.9, {2.8, false, 3, true, false}},     {3.5, {3.4, false, 3.6, true, false}},
      {5.7, {5.6, false, 5.8, true, false}},   {6.3, {6.2, false, 6.4, true, true}},
      {6.5, {6.4, false, kNone, false, true}}, {1e6, {6.4, false, kNone, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quotient);
    const Mapping mapping = MapScores(c.quotient, 1);
    ASSERT_EQ(mapping.decision, Decision::kQuotientBands);
    const Band& band = mapping.band;
    EXPECT_EQ(band.lower, c.band.lower);
    EXPECT_EQ(band.lower_included, c.band.lower_included);
    EXPECT_EQ(band.upper, c.band.upper);
    EXPECT_EQ(band.upper_included, c.band.upper_included);
    EXPECT_EQ(band.has_own_percent, c.band.has_own_percent);
  }
}

// From 0 up, each band starts where the one below ends and holds the limit between them only if
// that one does not, and every quotient lies in its band as the band says.
TEST(MapScores, BandsFollowOneAnother) {
  std::vector<Band> bands;
  for (int step = 0; step <= 8000; ++step) {
    const double quotient = step / 1000.0;
    const Mapping mapping = MapScores(quotient, 1);
    if (mapping.decision != Decision::kQuotientBands) continue;  // 0 and 1, no quotient
    const Band& band = mapping.band;
    const double q = mapping.Preps;
    SCOPED_TRACE(q);
    EXPECT_TRUE(q > band.lower || (band.lower_included && q == band.lower));
    if (band.upper) {
      EXPECT_TRUE(q < *band.upper || (band.upper_included && q == *band.upper));
    }
    if (bands.empty() || bands.back().lower != band.lower) bands.push_back(band);
  }
  ASSERT_EQ(bands.size(), 35u);
  EXPECT_EQ(bands.front().lower, 0);
  EXPECT_TRUE(bands.front().lower_included);
  EXPECT_FALSE(bands.back().upper.has_value());
  for (std::size_t i = 1; i < bands.size(); ++i) {
    SCOPED_TRACE(bands[i].lower);
    ASSERT_TRUE(bands[i - 1].upper.has_value());
    EXPECT_EQ(bands[i].lower, *bands[i - 1].upper);
    EXPECT_NE(bands[i].lower_included, bands[i - 1].upper_included);
  }
}

// Scores as the additions leave them, whose quotient single precision cannot hold, within a step
// of single precision of a limit. Which side of the limit the exact quotient lies on is worked out
// without dividing: Yres - limit * Eres, which std::fma computes with one rounding, has the sign
// of the exact difference. Rounding each score to single precision before dividing would put the
// quotient on the other side.
TEST(MapProbability, QuotientsThatSinglePrecisionCannotHold) {
  struct NearLimit {
    double Yres;
    double Eres;
    double limit;
    double below;  ///< the result just below the limit
    double above;  ///< and just above it
  };
  const NearLimit cases[] = {
      {36.6, 30.499999999999996, 1.2, 50, 52},
      {6.2, 15.499999999999998, 0.4, 1, 29},
      {5.7, 9.5, 0.6, 25, 30},
      {6.3, 7, 0.9, 40, 45},
      {7.8, 3, 2.6, 64, 66},
      {17.099999999999998, 4.5, 3.8, 72, 74},
      {20.699999999999996, 4.5, 4.6, 80, 82},
      {7.2, 1.5, 4.8, 82, 84},
      {7.8, 1.3, 6, 92, 94},
  };
  for (const NearLimit& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Yres << " : " << c.Eres << " near " << c.limit);
    const double difference = std::fma(-c.limit, c.Eres, c.Yres);
    ASSERT_NE(difference, 0);
    const double expected = difference > 0 ? c.above : c.below;
    EXPECT_EQ(MapProbability(c.Yres, c.Eres), expected);
    EXPECT_NE(MapProbability(static_cast<float>(c.Yres), static_cast<float>(c.Eres)), expected)
        << "the case does not tell scores in single precision from the quotient in it";
  }
}

}  // namespace
}  // namespace duelcalc
