#include "duel/bonus_stage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace duelcalc {
namespace {

// weapon, armor, hat, shield, shoes, gloves, ring, amylet, sergi
constexpr Equipment kKnifeFighter = {11, 14, 5, 5, 1, 1, 1, 7, 1};

TEST(BonusStage, AddsInItsFixedOrder) {
  // Earrings, amulet, ring, gloves, boots, shield, helmet, weapon, armour.
  constexpr double kInOrder = 0.0 + 0.9 + 4.0 + 2.0 + 1.0 + 0.5 + 3.0 + 2.0 + 8.3 + 1.6;
  static_assert(kInOrder != 0.0 + 1.6 + 8.3 + 2.0 + 3.0 + 0.5 + 1.0 + 2.0 + 4.0 + 0.9,
                "the order of these additions must show in the last bit");
  Equipment Y = kKnifeFighter;
  Equipment E = kKnifeFighter;
  double Yres = 0;
  double Eres = 0;
  ASSERT_TRUE(RunBonusStage(Y, E, Yres, Eres));
  EXPECT_EQ(Yres, kInOrder);
  EXPECT_EQ(Eres, kInOrder);
}

// The categories in the order of their bonuses.
constexpr std::array<std::int16_t Equipment::*, 9> kStageOrder = {
    &Equipment::sergi,  &Equipment::amylet, &Equipment::ring,
    &Equipment::gloves, &Equipment::shoes,  &Equipment::shield,
    &Equipment::hat,    &Equipment::weapon, &Equipment::armor,
};

std::array<std::int16_t, 9> Answers(const Equipment& equipment) {
  std::array<std::int16_t, 9> answers{};
  for (std::size_t i = 0; i < kStageOrder.size(); ++i) answers[i] = equipment.*kStageOrder[i];
  return answers;
}

TEST(BonusStage, AppliesEveryBonusInItsPlace) {
  // Each bonus leaves a mark: the knife and the armour add to the score, and every other answer
  // is the last entry, "none", which becomes 0.
  constexpr Equipment kMarked = {11, 14, 12, 7, 4, 10, 8, 10, 11};
  constexpr double kKnife = 8.3;
  constexpr double kArmour = 1.6;
  // An answer that names no entry stops the stage at the k-th bonus of the 18, the user's and
  // then the enemy's of each category: every bonus before it has left its mark, none after it.
  for (std::size_t k = 0; k < 2 * kStageOrder.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "rejected at bonus " << k);
    Equipment fighters[2] = {kMarked, kMarked};  // the user's, the enemy's
    fighters[k % 2].*kStageOrder[k / 2] = -1;
    Equipment expected[2] = {fighters[0], fighters[1]};
    double expected_scores[2] = {0, 0};
    for (std::size_t j = 0; j < k; ++j) {
      const auto answer = kStageOrder[j / 2];
      if (answer == &Equipment::weapon) {
        expected_scores[j % 2] += kKnife;
      } else if (answer == &Equipment::armor) {
        expected_scores[j % 2] += kArmour;
      } else {
        expected[j % 2].*answer = 0;
      }
    }
    double scores[2] = {0, 0};
    EXPECT_FALSE(RunBonusStage(fighters[0], fighters[1], scores[0], scores[1]));
    for (const int side : {0, 1}) {
      EXPECT_EQ(Answers(fighters[side]), Answers(expected[side])) << "side " << side;
      EXPECT_EQ(scores[side], expected_scores[side]) << "side " << side;
    }
  }
}

TEST(BonusStage, StopsAtTheFirstRejectedAnswer) {
  Equipment Y = kKnifeFighter;
  Equipment E = kKnifeFighter;
  Y.hat = 12;    // none: becomes 0 once its bonus is applied
  E.sergi = 12;  // no such earrings, judged before any helmet
  double Yres = 0;
  double Eres = 0;
  EXPECT_FALSE(RunBonusStage(Y, E, Yres, Eres));
  EXPECT_EQ(Y.hat, 12);
  EXPECT_EQ(Eres, 0.0);
}

}  // namespace
}  // namespace duelcalc
