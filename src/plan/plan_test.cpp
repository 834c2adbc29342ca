#include "plan/plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "plan_ranking.h"
#include "present/setup_link.h"
#include "setups.h"

namespace duelcalc {
namespace {

TEST(FindBestSet, WorkedRun) {
  const std::optional<PlannedSet> best = FindBestSet(kExampleSetup);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->evaluation.probability(), 56);
  EXPECT_EQ(best->changes, 5);
  EXPECT_EQ(SetupCode(Wearing(kExampleSetup, Side::kUser, best->equipment)),
            "v1/20,15,12,18,30,10,28,20,10,6,3,8,7,8,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11");
}

TEST(FindStrongestAnswer, WorkedRun) {
  const std::optional<PlannedSet> answer = FindStrongestAnswer(kExampleSetup);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->evaluation.probability(), 35);
  EXPECT_EQ(answer->changes, 7);
}

// Two answers of 25% with four changes whose scores of 56.7 differ in the last bits: the higher
// one wins, though the other has the lower numbers (armour 9, not 20).
TEST(FindStrongestAnswer, TheHigherOfTwoScoresOfOneTotal) {
  const DuelSetup setup =
      ReadSetupLink(
          "v1/1173,9823,22448,1,2,1,34,18,1,5,2,3,1,4,7/4261,-17402,0,2,30755,1,16,9,8,2,3,3,3,7,6")
          .setup;
  const Ranked found = Found(setup, Side::kEnemy);
  EXPECT_EQ(found.numbers, (Numbers{28, 20, 10, 2, 3, 3, 7, 7, 6}));
  const Ranked rival = *RankOf(setup, Side::kEnemy, {28, 9, 10, 6, 3, 3, 7, 7, 6});
  EXPECT_EQ(rival.probability, found.probability);
  EXPECT_EQ(rival.changes, found.changes);
  EXPECT_EQ(std::round(rival.score * 10), std::round(found.score * 10));
  EXPECT_LT(rival.score, found.score);
}

TEST(FindBestSet, NoneForASetupWithoutAResult) {
  for (Side side : kSides) {
    for (std::size_t field = kFirstItemField; field < kSetupFields; ++field) {
      DuelSetup setup = kExampleSetup;
      std::int16_t& number = kSetupOrder[field].In(setup[side]);
      number = static_cast<std::int16_t>(kSetupOrder[field].highest() + 1);
      SCOPED_TRACE(SetupCode(setup));
      EXPECT_FALSE(FindBestSet(setup));
      EXPECT_FALSE(FindStrongestAnswer(setup));
    }
  }
}

// No set of random ones beats the search's, nor any that differs from it or from the setup in
// one item. (The proof against every set is plan_exhaustive_test.)
TEST(FindBestSet, NoOtherSetBeatsIt) {
  std::mt19937 random(20260119);
  for (int run = 0; run < 200; ++run) {
    const DuelSetup setup = RandomSetup(random);
    for (Side side : kSides) {
      SCOPED_TRACE(testing::Message()
                   << SetupCode(setup) << (side == Side::kUser ? " user" : " enemy"));
      const Ranked found = Found(setup, side);
      const std::optional<PlannedSet> planned = Search(setup, side);
      ASSERT_TRUE(planned);
      const auto expect_not_better = [&](const Equipment& equipment) {
        const std::optional<Ranked> other = RankOf(setup, side, equipment);
        ASSERT_TRUE(other);
        EXPECT_FALSE(Beats(side, *other, found)) << SetupCode(Wearing(setup, side, equipment));
      };
      for (const Equipment& from : {planned->equipment, setup[side].equipment}) {
        for (std::size_t field = kFirstItemField; field < kSetupFields; ++field) {
          const SetupField& f = kSetupOrder[field];
          for (int n = f.lowest(); n <= f.highest(); ++n) {
            Equipment equipment = from;
            equipment.*f.item = static_cast<std::int16_t>(n);
            expect_not_better(equipment);
          }
        }
      }
      for (int draw = 0; draw < 100; ++draw) {
        Equipment equipment;
        for (std::size_t field = kFirstItemField; field < kSetupFields; ++field) {
          const SetupField& f = kSetupOrder[field];
          equipment.*f.item = static_cast<std::int16_t>(
              std::uniform_int_distribution<int>(f.lowest(), f.highest())(random));
        }
        expect_not_better(equipment);
      }
    }
  }
}

TEST(TenthsOfAPoint, IsTheNearestDouble) {
  EXPECT_EQ(TenthsOfAPoint(1), 0.1);
  EXPECT_EQ(TenthsOfAPoint(3), 0.3);  // not 3 * 0.1
  EXPECT_EQ(TenthsOfAPoint(61), 6.1);
  EXPECT_EQ(TenthsOfAPoint(12345), 1234.5);
}

// The least k, tried one after another, for which the score moved by d(k) gives a probability in
// the side's favour (rise) or against it (fall); 0 where none up to `last` does.
std::optional<BandStep> StepByStep(double Yres, double Eres, Side side, bool rise) {
  const double now = MapScores(Yres, Eres).probability;
  for (std::int64_t k = 1; k <= 20000; ++k) {
    double Y = Yres;
    double E = Eres;
    double& moved = side == Side::kUser ? Y : E;
    moved = rise ? moved + TenthsOfAPoint(k) : std::max(0.0, moved - TenthsOfAPoint(k));
    const double probability = MapScores(Y, E).probability;
    const bool favours = (side == Side::kUser) == (probability > now);
    if (probability != now && favours == rise) return BandStep{k, probability};
  }
  return std::nullopt;
}

void ExpectStepByStep(double Yres, double Eres) {
  for (Side side : kSides) {
    SCOPED_TRACE(testing::Message()
                 << Yres << " against " << Eres << (side == Side::kUser ? ", user" : ", enemy"));
    const BandDistances distances = DistancesToBands(Yres, Eres, side);
    for (bool rise : {true, false}) {
      const std::optional<BandStep> expected = StepByStep(Yres, Eres, side, rise);
      const std::optional<BandStep>& found = rise ? distances.rise : distances.fall;
      ASSERT_EQ(found.has_value(), expected.has_value()) << (rise ? "rise" : "fall");
      if (!found) continue;
      EXPECT_EQ(found->tenths, expected->tenths) << (rise ? "rise" : "fall");
      EXPECT_EQ(found->probability, expected->probability) << (rise ? "rise" : "fall");
    }
  }
}

TEST(DistancesToBands, WorkedRun) {
  const Evaluation now = *EvaluateSetup(kExampleSetup);
  const BandDistances distances = DistancesToBands(now.Yres, now.Eres);
  ASSERT_TRUE(distances.rise && distances.fall);
  EXPECT_EQ(distances.rise->tenths, 61);  // 57.6 / 41.1 is above 1.4
  EXPECT_EQ(distances.rise->probability, 54);
  EXPECT_EQ(distances.fall->tenths, 22);  // 49.3 / 41.1 is not above 1.2
  EXPECT_EQ(distances.fall->probability, 50);
}

// Around each case the mapping decides without a quotient, where it falls as the quotient grows,
// where it passes a range without a band, and at either end of the bands.
TEST(DistancesToBands, SpecialCasesAsStepByStep) {
  constexpr std::pair<double, double> kScores[] = {
      {51.5, 41.1},          // the worked run
      {0, 11.1},             // 20% for a score of 0, 1% just above it
      {0.1, 11.1},  {0, 0},  // equal scores of 0
      {5, 0},                // 100%, until the whole score is lost
      {4.5, 10},             // 29%, then 25% above 5 and 30% from 6
      {5.5, 10},             // 25%, with 29% below it
      {4, 10},               // 0.4 exactly: its single-precision value lies above
      {27.5, 10},            // 66%, the range above 2.8 up to 3 adding nothing
      {29, 10},              // in that range
      {34.5, 10},            // above 3.4, up to 3.6
      {57, 10},              // above 5.6, up to 5.8
      {10, 10},              // equal scores
      {9.9, 10},             // just below
      {63.9, 10},            // 96%, the highest band but one
      {70, 10},              // 98%
      {0.7, 0.7},   {5.7, 2.9}, {11.1, 0},
  };
  for (const auto& [Yres, Eres] : kScores) ExpectStepByStep(Yres, Eres);
}

TEST(DistancesToBands, RandomSetupsAsStepByStep) {
  std::mt19937 random(20260120);
  for (int run = 0; run < 300; ++run) {
    const Evaluation now = *EvaluateSetup(RandomSetup(random));
    ExpectStepByStep(now.Yres, now.Eres);
  }
}

}  // namespace
}  // namespace duelcalc
