/*
 * Checks the three jewellery categories against literal tables: chosen numbers with a weapon
 * beside them, the closing menu lines, and each entry's value with no weapon. In the bonus tables
 * the "none" entry gains nothing and ends with 0 in the last column, while a rejected number
 * stands there unchanged.
 */
#include "equipment/jewellery.h"

#include <gtest/gtest.h>

#include "equipment/bonus_cases.h"

namespace duelcalc {
namespace {

TEST(EarringsBonus, AcceptsOneToElevenAndElevenIsNone) {
  ExpectBonuses(kEarrings, {
                               {1, 0, 0.9, 0.9, 1},
                               {3, 0, 1.5, 1.5, 3},
                               {4, 0, 1.5, 1.5, 4},
                               {10, 0, 6.0, 6.0, 10},
                               {11, 17, 0.0, 0.0, 0},
                               {0, 0, kRejected, kRejected, 0},
                               {12, 0, kRejected, kRejected, 12},
                               {-1, 0, kRejected, kRejected, -1},
                           });
}

// Weapons 12 and 20 are the first and last swords, 11 and 21 their neighbours in other classes, so
// entry 9 is tried on both sides of each bound. Entries 1 and 3 get 0.0 even with sword 17.
TEST(AmuletBonus, TheFireSpiritNeedsASword) {
  ExpectBonuses(kAmulets, {
                              {1, 17, 0.0, 0.0, 1},
                              {3, 17, 0.0, 0.0, 3},
                              {4, 0, 1.5, 1.5, 4},
                              {8, 0, 6.0, 6.0, 8},
                              {9, 12, 4.0, 4.0, 9},
                              {9, 20, 4.0, 4.0, 9},
                              {9, 11, 0.0, 0.0, 9},
                              {9, 21, 0.0, 0.0, 9},
                              {9, 0, 0.0, 0.0, 9},
                              {10, 0, 0.0, 0.0, 0},
                              {0, 0, kRejected, kRejected, 0},
                              {11, 0, kRejected, kRejected, 11},
                          });
}

TEST(RingBonus, AcceptsOneToEightAndEightIsNone) {
  ExpectBonuses(kRings, {
                            {1, 0, 2.0, 2.0, 1},
                            {2, 0, 1.5, 1.5, 2},
                            {3, 0, 2.0, 2.0, 3},
                            {7, 0, 6.8, 6.8, 7},
                            {8, 0, 0.0, 0.0, 0},
                            {0, 0, kRejected, kRejected, 0},
                            {9, 0, kRejected, kRejected, 9},
                        });
}

// The number in each line must match the "none" number of the bonus tests, so an added item
// changes both.
TEST(JewelleryMenus, EndWithTheirNoneEntry) {
  EXPECT_EQ(kEarringsMenu.rows.back().line, "11-\tБЕЗ СЕРЕЖЕК.\n"_text);
  EXPECT_EQ(kAmuletMenu.rows.back().line, "10-\tБЕЗ АМУЛЕТА.\n"_text);
  EXPECT_EQ(kRingMenu.rows.back().line, "8-\tБЕЗ КОЛЬЦА.\n"_text);
}

TEST(JewelleryBonus, EveryEntrysValueWithoutAWeapon) {
  ExpectUnarmedGains(kEarrings, {0.9, 0.7, 1.5, 1.5, 2.3, 3.0, 3.0, 3.8, 3.9, 6.0, 0.0});
  ExpectUnarmedGains(kAmulets, {0.0, 0.0, 0.0, 1.5, 3.0, 3.5, 4.0, 6.0, 0.0, 0.0});
  ExpectUnarmedGains(kRings, {2.0, 1.5, 2.0, 3.0, 3.2, 5.2, 6.8, 0.0});
}

}  // namespace
}  // namespace duelcalc
