// Test support: a table of bonus cases for one category, checked in one go.
#ifndef DUELCALC_EQUIPMENT_BONUS_CASES_H_
#define DUELCALC_EQUIPMENT_BONUS_CASES_H_

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include "equipment/item.h"

namespace duelcalc {

inline constexpr std::optional<double> kRejected = std::nullopt;

struct BonusCase {
  std::int16_t number;
  std::int16_t weapon;          ///< the same side's weapon number
  std::optional<double> user;   ///< what the user's score gains, or kRejected
  std::optional<double> enemy;  ///< what the enemy's score gains, or kRejected
  std::int16_t number_after;    ///< the item number once the bonus has been applied
};

/// Applies each case to a score of 1.5 on both sides and checks the gain bit for bit.
inline void ExpectBonuses(const Category& category, std::initializer_list<BonusCase> cases) {
  constexpr double kStart = 1.5;
  for (const BonusCase& c : cases) {
    for (Side side : kSides) {
      SCOPED_TRACE(testing::Message() << "number " << c.number << ", weapon " << c.weapon
                                      << (side == Side::kUser ? ", user" : ", enemy"));
      const std::optional<double> gain = side == Side::kUser ? c.user : c.enemy;
      std::int16_t number = c.number;
      double score = kStart;
      const bool accepted = ApplyBonus(category, side, number, c.weapon, score);
      ASSERT_EQ(accepted, gain.has_value());
      EXPECT_EQ(score, accepted ? kStart + *gain : kStart);
      EXPECT_EQ(number, accepted ? c.number_after : c.number);
    }
  }
}

/// What each entry of a category adds, in menu order, for a fighter with no weapon.
inline void ExpectUnarmedGains(const Category& category, std::initializer_list<Amount> gains) {
  ASSERT_EQ(category.items.size(), gains.size());
  std::int16_t number = 0;
  for (const Amount& gain : gains) {
    ++number;
    for (Side side : kSides) {
      SCOPED_TRACE(testing::Message()
                   << "number " << number << (side == Side::kUser ? ", user" : ", enemy"));
      std::int16_t answer = number;
      double score = 0;
      ASSERT_TRUE(ApplyBonus(category, side, answer, 0, score));
      EXPECT_EQ(score, gain.For(side));
    }
  }
}

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_BONUS_CASES_H_
