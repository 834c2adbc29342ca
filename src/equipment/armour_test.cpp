/*
 * Checks the armour category against tables of expected gains and checks how the type menu leads
 * to its lists. The bonus tests pass each row through ApplyBonus for the user and then for the
 * enemy, so one row covers both sides. The menu test instead compares pointers, because the lists
 * must show the very rows the bonuses are read from.
 */
#include "equipment/armour.h"

#include <gtest/gtest.h>

#include "equipment/bonus_cases.h"

namespace duelcalc {
namespace {

TEST(ArmourBonus, AddsTheArmoursValueForItsOwnSide) {
  ExpectBonuses(kArmours,
                {
                    {0, 17, 0.0, 0.0, 0},  // no armour
                    {1, 0, 0.3, 0.3, 1},
                    {7, 0, 1.2, 1.2, 7},
                    {11, 0, 2.0, 2.0, 11},
                    {12, 0, 4.5, 4.0, 12},  // the one armour that is worth less to the enemy
                    {13, 0, 1.4, 1.4, 13},
                    {15, 0, 2.1, 2.1, 15},
                    {20, 0, 7.5, 7.5, 20},
                    {21, 0, kRejected, kRejected, 21},
                    {-1, 0, kRejected, kRejected, -1},
                });
}

// The weapon numbers sit on the edges of each class: for shirt 8, weapons 29 and 41 earn 2.9 while
// 28 earns 1.4. Weapon 0 belongs to no class, so it also gets the lower value.
TEST(ArmourBonus, ThreeShirtsAreWorthMoreWithTheirWeaponClass) {
  ExpectBonuses(kArmours, {
                              // Woodcutter's shirt: axes.
                              {8, 29, 2.9, 2.9, 8},
                              {8, 41, 2.9, 2.9, 8},
                              {8, 28, 1.4, 1.4, 8},
                              {8, 0, 1.4, 1.4, 8},
                              // Clubman's shirt: clubs and hammers.
                              {9, 21, 2.9, 2.9, 9},
                              {9, 28, 2.9, 2.9, 9},
                              {9, 20, 1.4, 1.4, 9},
                              {9, 29, 1.4, 1.4, 9},
                              // Swordsman's shirt: swords.
                              {10, 12, 2.9, 2.9, 10},
                              {10, 20, 2.9, 2.9, 10},
                              {10, 11, 1.4, 1.4, 10},
                              {10, 21, 1.4, 1.4, 10},
                          });
}

// Both lists are windows onto the category's own array, so the heavy list's first row is
// items[12], armour 13. The null checks are ASSERTs because the lists are dereferenced right after
// them.
TEST(ArmourTypeMenu, LeadsToTheLightAndTheHeavyList) {
  ASSERT_EQ(kArmourTypeMenu.rows.size(), 3u);
  const ItemMenu* light = kArmourTypeMenu.rows[0].list;
  const ItemMenu* heavy = kArmourTypeMenu.rows[1].list;
  ASSERT_NE(light, nullptr);
  ASSERT_NE(heavy, nullptr);
  EXPECT_EQ(light->rows.data(), kArmours.items.data());
  EXPECT_EQ(light->rows.size(), 12u);
  EXPECT_EQ(heavy->rows.data(), kArmours.items.data() + 12);
  EXPECT_EQ(heavy->rows.size(), 8u);
  EXPECT_EQ(kArmourTypeMenu.rows[2].list, nullptr);  // 3: no armour
}

// Shirts 8 to 10 appear with their fallback of 1.4. The list must have exactly as many values as
// the category has items, so a new armour needs a value here too.
TEST(ArmourBonus, EveryArmoursValueWithoutAWeapon) {
  // Light 1 to 12, heavy 13 to 20.
  ExpectUnarmedGains(kArmours, {0.3, 0.7,        0.7, 0.8, 0.8, 0.9, 1.2, 1.4, 1.4, 1.4,
                                2.0, {4.5, 4.0}, 1.4, 1.6, 2.1, 3.6, 4.5, 5.5, 6.0, 7.5});
}

}  // namespace
}  // namespace duelcalc
