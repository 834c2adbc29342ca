#include "plan/plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

// The step of the ranking at which two sets of one side differ: the probability, the changes,
// the final score, then each item in the setup's order; none for the same set.
constexpr int kByProbability = 0;
constexpr int kByChanges = 1;
constexpr int kByScore = 2;
constexpr int kByNumber = 3;  // + the item's place in the setup's order

std::optional<int> StepThatDecides(const Ranked& a, const Ranked& b) {
  if (a.probability != b.probability) return kByProbability;
  if (a.changes != b.changes) return kByChanges;
  if (a.score != b.score) return kByScore;
  for (std::size_t i = 0; i < kItems; ++i) {
    if (a.numbers[i] != b.numbers[i]) return kByNumber + static_cast<int>(i);
  }
  return std::nullopt;
}

// Every step of the ranking decides, on each side: a rival set ties with the search's up to that
// step and ranks below it there. In the weapon's cases the rival has the lower armour, which a
// ranking that compared the armour first would prefer.
TEST(FindBestSet, EachStepOfTheRankingOnEitherSide) {
  struct Case {
    Side side;
    int step;
    const char* code;
    Numbers found;
    Numbers rival;
  };
  constexpr Side kUser = Side::kUser;
  constexpr Side kEnemy = Side::kEnemy;
  const Case cases[] = {
      {kUser,
       kByProbability,
       "v1/32583,3,-24372,32705,-17296,0,7,8,5,5,2,10,5,9,5/12138,-1,3,-2,2,0,19,11,6,1,4,2,7,9,8",
       {28, 20, 10, 5, 2, 7, 7, 8, 10},
       {0, 20, 10, 5, 2, 7, 7, 8, 10}},
      {kUser,
       kByChanges,
       "v1/32583,3,-24372,32705,-17296,0,7,8,5,5,2,10,5,9,5/12138,-1,3,-2,2,0,19,11,6,1,4,2,7,9,8",
       {28, 20, 10, 5, 2, 7, 7, 8, 10},
       {26, 20, 10, 6, 2, 7, 7, 8, 10}},
      {kUser,
       kByScore,
       "v1/32583,3,-24372,32705,-17296,0,7,8,5,5,2,10,5,9,5/12138,-1,3,-2,2,0,19,11,6,1,4,2,7,9,8",
       {28, 20, 10, 5, 2, 7, 7, 8, 10},
       {28, 18, 10, 5, 2, 7, 7, 8, 10}},
      {kUser,
       kByNumber + 0,
       "v1/-6999,-7091,0,-1,17981,1,38,2,11,6,1,6,8,6,4/"
       "0,12325,-6158,19378,-27686,1,20,13,7,6,1,9,7,3,6",
       {36, 20, 11, 6, 1, 6, 7, 6, 10},
       {38, 20, 11, 6, 1, 6, 7, 8, 10}},
      // One change either way: the axe 36 or the armour 20, each 2 points more, in one class.
      {kUser,
       kByNumber + 0,
       "v1/10,10,10,10,0,0,35,18,11,6,4,6,7,8,10/1,1,1,1,0,0,10,6,12,7,4,10,8,10,11",
       {35, 20, 11, 6, 4, 6, 7, 8, 10},
       {36, 18, 11, 6, 4, 6, 7, 8, 10}},
      {kUser,
       kByNumber + 1,
       "v1/-2,12019,12951,23391,-5210,-21099,33,17,4,1,2,2,8,9,11/"
       "1,3,3,1181,-8340,2,24,9,3,5,3,10,5,8,9",
       {28, 17, 10, 6, 2, 7, 7, 8, 10},
       {28, 20, 10, 6, 2, 2, 7, 8, 10}},
      {kUser,
       kByNumber + 2,
       "v1/12193,0,2,14016,12608,2,32,6,5,6,3,7,3,9,10/"
       "-4571,-1,9303,1721,29096,-16424,15,2,4,2,1,2,3,4,1",
       {28, 20, 5, 6, 3, 7, 7, 8, 10},
       {28, 20, 10, 6, 3, 7, 3, 8, 10}},
      {kUser,
       kByNumber + 3,
       "v1/-21606,-29045,-20715,-3602,-21007,19156,39,2,1,3,1,7,3,8,3/"
       "0,21263,3,1,-17028,-20547,38,15,8,2,4,6,6,8,10",
       {28, 20, 10, 3, 1, 7, 7, 8, 10},
       {28, 20, 10, 6, 1, 7, 7, 8, 3}},
      {kUser,
       kByNumber + 5,
       "v1/32583,3,-24372,32705,-17296,0,7,8,5,5,2,10,5,9,5/12138,-1,3,-2,2,0,19,11,6,1,4,2,7,9,8",
       {28, 20, 10, 5, 2, 7, 7, 8, 10},
       {28, 20, 10, 5, 2, 9, 7, 8, 10}},
      {kUser,
       kByNumber + 6,
       "v1/3,27263,16267,-9898,3,29994,4,6,2,6,3,9,2,9,2/"
       "-28718,-25422,1,-2,-1,1,33,6,11,4,4,8,5,1,11",
       {28, 20, 10, 6, 3, 9, 2, 8, 10},
       {28, 20, 10, 6, 3, 9, 7, 8, 2}},
      {kUser,
       kByNumber + 7,
       "v1/-26628,21869,-2,31041,-2,30622,1,18,2,3,3,9,4,5,6/"
       "21106,-1,-11664,-1,-2,1,9,4,6,7,4,1,1,9,8",
       {28, 18, 10, 6, 3, 9, 7, 5, 10},
       {28, 18, 10, 6, 3, 9, 7, 8, 6}},
      {kEnemy,
       kByProbability,
       "v1/32583,3,-24372,32705,-17296,0,7,8,5,5,2,10,5,9,5/12138,-1,3,-2,2,0,19,11,6,1,4,2,7,9,8",
       {19, 20, 6, 6, 4, 2, 7, 9, 8},
       {0, 20, 6, 6, 4, 2, 7, 9, 8}},
      {kEnemy,
       kByChanges,
       "v1/32583,3,-24372,32705,-17296,0,7,8,5,5,2,10,5,9,5/12138,-1,3,-2,2,0,19,11,6,1,4,2,7,9,8",
       {19, 20, 6, 6, 4, 2, 7, 9, 8},
       {14, 20, 6, 6, 4, 2, 7, 9, 8}},
      {kEnemy,
       kByScore,
       "v1/32583,3,-24372,32705,-17296,0,7,8,5,5,2,10,5,9,5/12138,-1,3,-2,2,0,19,11,6,1,4,2,7,9,8",
       {19, 20, 6, 6, 4, 2, 7, 9, 8},
       {19, 18, 6, 6, 4, 2, 7, 9, 8}},
      {kEnemy,
       kByNumber + 0,
       "v1/-2,-1,-32509,0,2,2,7,4,3,6,3,5,2,3,11/1,-2,0,19359,2,1,20,3,10,4,4,8,7,6,6",
       {20, 20, 10, 4, 4, 8, 7, 6, 6},
       {28, 3, 10, 4, 4, 8, 7, 6, 6}},
      {kEnemy,
       kByNumber + 0,
       "v1/15424,1,2,1,1,-9109,1,20,10,7,2,4,6,9,5/"
       "-3272,-1438,0,19868,-6397,26521,41,0,8,6,1,2,6,7,8",
       {28, 20, 8, 6, 1, 2, 6, 7, 8},
       {41, 20, 11, 6, 1, 2, 6, 7, 8}},
      // The same trade for the enemy, whose 1% needs one change of either.
      {kEnemy,
       kByNumber + 0,
       "v1/1,1,1,1,0,0,28,16,12,7,4,10,8,10,11/10,10,10,10,0,0,35,18,11,6,4,6,7,8,10",
       {35, 20, 11, 6, 4, 6, 7, 8, 10},
       {36, 18, 11, 6, 4, 6, 7, 8, 10}},
      {kEnemy,
       kByNumber + 1,
       "v1/-22134,31072,22999,10930,2,3,32,3,4,1,4,7,6,10,7/3,-1,27762,2,2,4694,4,17,3,5,3,2,7,7,2",
       {28, 17, 10, 5, 3, 7, 7, 7, 10},
       {28, 20, 10, 5, 3, 2, 7, 7, 10}},
      {kEnemy,
       kByNumber + 2,
       "v1/2,-20090,-28284,24881,-1,6847,7,20,12,3,4,2,7,2,7/"
       "11058,0,-31908,0,-520,15079,24,9,6,4,3,2,3,1,2",
       {28, 9, 6, 4, 3, 2, 7, 8, 10},
       {28, 9, 10, 4, 3, 2, 3, 8, 10}},
      {kEnemy,
       kByNumber + 3,
       "v1/3,2308,1,1,-8528,2197,20,17,4,7,2,10,2,7,3/2,156,-2,2,1,15688,39,10,7,3,1,10,4,1,4",
       {28, 20, 10, 3, 1, 10, 4, 8, 10},
       {28, 20, 10, 6, 1, 10, 4, 8, 4}},
      {kEnemy,
       kByNumber + 5,
       "v1/8080,-1,14942,1490,15519,-21928,39,14,1,3,1,8,5,8,11/"
       "29502,1,27237,9277,-7209,-919,7,12,1,4,2,10,7,10,5",
       {28, 20, 10, 6, 3, 7, 7, 8, 10},
       {28, 20, 10, 6, 3, 9, 7, 8, 10}},
      {kEnemy,
       kByNumber + 6,
       "v1/28744,-1,-2248,28383,-10033,29677,19,1,12,7,3,10,4,1,6/"
       "-1,-1,-7612,-1,-13219,-18680,39,9,12,2,4,5,2,8,2",
       {28, 9, 10, 2, 4, 5, 2, 8, 10},
       {28, 9, 10, 2, 4, 5, 7, 8, 2}},
      {kEnemy,
       kByNumber + 7,
       "v1/-17011,1,13891,-2,-1,28939,25,10,10,4,2,5,1,5,10/"
       "17323,-2,13097,-16931,0,18398,41,20,4,2,3,5,6,5,7",
       {28, 20, 10, 6, 3, 5, 6, 5, 10},
       {28, 20, 10, 6, 3, 5, 6, 8, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.code << (c.side == kUser ? " user, step " : " enemy, step ") << c.step);
    const DuelSetup setup = ReadSetupLink(c.code).setup;
    const Ranked found = Found(setup, c.side);
    EXPECT_EQ(found.numbers, c.found);
    Equipment rival_set = setup[c.side].equipment;
    for (std::size_t i = 0; i < kItems; ++i) {
      rival_set.*kSetupOrder[kFirstItemField + i].item = c.rival[i];
    }
    const std::optional<Ranked> rival = RankOf(setup, c.side, rival_set);
    ASSERT_TRUE(rival);
    EXPECT_EQ(StepThatDecides(found, *rival), std::optional<int>(c.step));
    EXPECT_TRUE(Beats(c.side, found, *rival));
  }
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

// The least rise of each value that helps, against a scan of every value up to 32767: records
// with and without losses, negative values, ties and leads.
TEST(FindHelpfulValues, AgreesWithAScanOfEveryValue) {
  const char* const codes[] = {
      "v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11",
      "v1/20,15,12,18,11,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11",
      "v1/-5,3,12,-18,-7,0,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11",
      "v1/1,1,1,1,0,5,0,0,12,7,4,10,8,10,11/20,20,20,20,10,1,36,20,11,7,4,6,5,10,11",
      "v1/1,1,1,1,3,-4,0,0,12,7,4,10,8,10,11/2,2,2,2,10,1,0,0,12,7,4,10,8,10,11",
      "v1/1,2,3,4,9,19,5,4,3,2,1,1,1,1,1/1,2,3,4,9,19,5,4,3,2,1,1,1,1,1",
  };
  for (const char* code : codes) {
    SCOPED_TRACE(code);
    const DuelSetup setup = ReadSetupLink(code).setup;
    const double now = EvaluateSetup(setup)->probability();
    std::vector<HelpfulValue> expected;
    for (std::size_t f = 0; f < kFirstItemField; ++f) {
      DuelSetup raised = setup;
      std::int16_t& value = kSetupOrder[f].In(raised.Y);
      while (value < kSetupOrder[f].highest()) {
        ++value;
        const double probability = EvaluateSetup(raised)->probability();
        if (probability > now) {
          expected.push_back({f, value, probability});
          break;
        }
      }
    }
    const std::vector<HelpfulValue> found = FindHelpfulValues(setup);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].field, expected[i].field);
      EXPECT_EQ(found[i].value, expected[i].value) << kSetupOrder[found[i].field].name.size();
      EXPECT_EQ(found[i].probability, expected[i].probability);
    }
  }
}

}  // namespace
}  // namespace duelcalc
