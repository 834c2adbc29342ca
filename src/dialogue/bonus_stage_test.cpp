#include "dialogue/bonus_stage.h"

#include <gtest/gtest.h>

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
