#include "equipment/weapons.h"

#include <gtest/gtest.h>

#include <string>

#include "equipment/bonus_cases.h"

namespace duelcalc {
namespace {

TEST(WeaponBonus, AddsTheWeaponsValueOrRejectsTheNumber) {
  ExpectBonuses(kWeapons, {
                              {0, 0, 0.0, 0.0, 0},  // no weapon
                              {1, 1, 3.0, 3.0, 1},
                              {3, 3, 3.0, 3.0, 3},
                              {11, 11, 8.3, 8.3, 11},
                              {12, 12, 6.0, 6.0, 12},
                              {17, 17, 15.0, 15.0, 17},
                              {28, 28, 20.0, 20.0, 28},
                              {36, 36, 17.5, 17.5, 36},
                              {41, 41, 15.0, 15.0, 41},
                              {42, 42, kRejected, kRejected, 42},
                              {-1, -1, kRejected, kRejected, -1},
                              {-32768, -32768, kRejected, kRejected, -32768},
                          });
}

// Each class list shows exactly the weapons of that class's numbers, so a weapon answered from
// one list is scored and classed by its own number.
TEST(WeaponClassMenu, LeadsToTheListsOfTheFourClasses) {
  struct Expected {
    int first;
    int last;
  };
  const Expected lists[] = {{1, 11}, {12, 20}, {21, 28}, {29, 41}};
  ASSERT_EQ(kWeaponClassMenu.rows.size(), 5u);
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    const ItemMenu* list = kWeaponClassMenu.rows[k].list;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows.size(), static_cast<std::size_t>(lists[k].last - lists[k].first + 1));
    EXPECT_EQ(list->rows.data(), kWeapons.items.data() + lists[k].first - 1);
    for (int n = lists[k].first; n <= lists[k].last; ++n) {
      EXPECT_TRUE(list->rows[static_cast<std::size_t>(n - lists[k].first)].line.starts_with(
          std::to_string(n) + "-"));
    }
  }
  EXPECT_EQ(kWeaponClassMenu.rows[4].list, nullptr);  // 5: no weapon
}

TEST(WeaponBonus, EveryWeaponsValue) {
  // Knives 1 to 11, swords 12 to 20, clubs and hammers 21 to 28, axes 29 to 41.
  ExpectUnarmedGains(
      kWeapons, {3.0,  3.5,  3.0,  3.9,  6.0,  3.7,  5.5,  4.7,  6.0,  8.0,  8.3,  6.0,  10.4, 12.5,
                 13.7, 12.4, 15.0, 13.0, 14.0, 13.2, 4.2,  6.0,  8.0,  10.0, 13.5, 16.0, 9.3,  20.0,
                 4.0,  5.5,  6.5,  7.1,  6.2,  10.7, 15.5, 17.5, 16.0, 15.0, 14.5, 15.5, 15.0});
}

}  // namespace
}  // namespace duelcalc
