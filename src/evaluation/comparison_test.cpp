#include "evaluation/comparison.h"

#include <gtest/gtest.h>

#include "evaluation/probability.h"

namespace duelcalc {
namespace {

struct Example {
  Fighter Y;
  Fighter E;
  double Yres;
  double Eres;
  double probability;
};

// Both scores start at 0, as with no equipment at all.
TEST(CompareFighters, WorkedExamples) {
  // The scores as the additions happen, in their order: ties add 0.1 to both sides.
  const Example examples[] = {
      {{10, 10, 10, 10, 10, 10},
       {10, 10, 10, 10, 10, 10},
       0.0 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1,
       0.0 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1,
       50},
      {{20, 15, 12, 18, 30, 10},
       {15, 15, 14, 18, 12, 8},
       0.0 + 0.5 + 0.1 + 0.1 + 1.5 + 3.5,  // 5.7
       0.0 + 0.1 + 0.7 + 0.1 + 2,          // 2.9
       58},
      {{15, 10, 11, 12, 6, 4},
       {12, 11, 10, 12, 8, 5},
       0.0 + 0.5 + 0.7 + 0.1 + 2,  // 3.3
       0.0 + 0.9 + 0.1 + 1.5 + 2,  // 4.5
       35},
      {{5, 5, 5, 5, 0, 10},
       {10, 10, 10, 10, 10, 2},
       0,
       0.0 + 0.5 + 0.9 + 0.7 + 0.5 + 1.5 + 3.5 + 3.5,  // 11.1
       20},
      {{10, 10, 10, 10, 10, 2},
       {5, 5, 5, 5, 0, 10},
       0.0 + 0.5 + 0.9 + 0.7 + 0.5 + 1.5 + 3.5 + 3.5,
       0,
       100},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(testing::Message() << e.Yres << " : " << e.Eres);
    double Yres = 0;
    double Eres = 0;
    CompareFighters(e.Y, e.E, Yres, Eres);
    EXPECT_EQ(Yres, e.Yres);
    EXPECT_EQ(Eres, e.Eres);
    EXPECT_EQ(MapProbability(Yres, Eres), e.probability);
  }
}

TEST(CompareFighters, SevenTiesAreBitForBitEqual) {
  double Yres = 0;
  double Eres = 0;
  CompareFighters({1, 2, 3, 4, 5, 5}, {1, 2, 3, 4, 5, 5}, Yres, Eres);
  EXPECT_EQ(Yres, Eres);
  EXPECT_EQ(Yres, 0.0 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1);
}

TEST(CompareFighters, ComparesSignedValues) {
  double Yres = 0;
  double Eres = 0;
  CompareFighters({-1, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1}, Yres, Eres);
  EXPECT_EQ(Eres, 0.0 + 0.5 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1);
}

// The user's record against the limits 2, 1 and 0.5. Everything else ties: the enemy has the
// same wins and a ratio of exactly 1 (or no wins and no losses).
TEST(CompareFighters, JudgesEachRecordByItself) {
  enum Goes { kToUser, kToEnemy, kTie };
  struct Case {
    std::int16_t wins;
    std::int16_t losses;
    Goes goes;
    double bonus;
  };
  const Case cases[] = {
      {10, 5, kToUser, 3.5},   // exactly 2
      {3, 2, kToUser, 2},      // 1.5
      {4, 4, kTie, 0},         // exactly 1
      {1, 2, kToEnemy, 2},     // exactly 0.5
      {1, 3, kToEnemy, 3.5},   // below 0.5
      {0, 5, kToEnemy, 3.5},   // 0
      {-3, 2, kToEnemy, 3.5},  // negative
      {-3, -2, kToUser, 2},    // 1.5 again
      {5, 0, kToUser, 3.5},    // no losses, some wins: as 2 or more
      {-5, 0, kToEnemy, 3.5},  // no losses, negative wins: as below 0.5
      {0, 0, kTie, 0},         // no losses, no wins: a tie
      {32767, 1, kToUser, 3.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wins << " wins, " << c.losses << " losses");
    double Yres = 0;
    double Eres = 0;
    CompareFighters({0, 0, 0, 0, c.wins, c.losses}, {0, 0, 0, 0, c.wins, c.wins}, Yres, Eres);
    double expected_Y = 0.0 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1;  // five ties
    double expected_E = expected_Y;
    if (c.goes == kToUser) expected_Y += c.bonus;
    if (c.goes == kToEnemy) expected_E += c.bonus;
    if (c.goes == kTie) {
      expected_Y += 0.1;
      expected_E += 0.1;
    }
    expected_Y += 0.1;  // the enemy's record is a tie
    expected_E += 0.1;
    EXPECT_EQ(Yres, expected_Y);
    EXPECT_EQ(Eres, expected_E);
  }
}

}  // namespace
}  // namespace duelcalc
