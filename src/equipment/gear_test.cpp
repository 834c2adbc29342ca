/*
 * Checks the four gear categories with tables of an item number, a weapon number, the gain for
 * each side and the number left afterwards. Each row runs through ApplyBonus once per side from a
 * fresh score, so rows do not affect one another. The tables concentrate on the edges: the first
 * and last weapon of a class, the none entry, and the numbers just off either end of the menu. A
 * last test then walks through every entry for an unarmed fighter.
 */
#include "equipment/gear.h"

#include <gtest/gtest.h>

#include "equipment/bonus_cases.h"

namespace duelcalc {
namespace {

// Gloves 2 show both edges of the knives: weapons 1 and 11 earn 1.5, weapon 12 earns nothing. An
// item that earns 0.0 is still accepted and keeps its number, while the none entry 10 also earns
// 0.0 but turns into 0.
TEST(GlovesBonus, MostGlovesNeedTheirWeaponClass) {
  ExpectBonuses(kGloves, {
                             {1, 0, 1.0, 1.0, 1},
                             {2, 1, 1.5, 1.5, 2},
                             {2, 11, 1.5, 1.5, 2},
                             {2, 12, 0.0, 0.0, 2},
                             {3, 29, 1.5, 1.5, 3},
                             {3, 41, 1.5, 1.5, 3},
                             {3, 28, 0.0, 0.0, 3},
                             {4, 21, 1.5, 1.5, 4},
                             {5, 20, 1.5, 1.5, 5},
                             {5, 0, 0.0, 0.0, 5},
                             {6, 35, 3.0, 3.0, 6},
                             {7, 25, 3.0, 3.0, 7},
                             {8, 12, 3.0, 3.0, 8},
                             {8, 21, 0.0, 0.0, 8},
                             // Paladin's gloves go with any weapon number but 0.
                             {9, 0, 0.0, 0.0, 9},
                             {9, 1, 3.0, 3.0, 9},
                             {9, 50, 3.0, 3.0, 9},
                             {10, 17, 0.0, 0.0, 0},
                             {0, 0, kRejected, kRejected, 0},
                             {11, 0, kRejected, kRejected, 11},
                         });
}

// Answer 4 is accepted and rewritten to 0, yet 0 as an answer is refused. Applying the bonus twice
// to the same none answer would therefore fail the second time.
TEST(BootsBonus, AcceptsOneToFourAndFourIsNone) {
  ExpectBonuses(kBoots, {
                            {1, 0, 0.5, 0.5, 1},
                            {3, 0, 1.7, 1.7, 3},
                            {4, 0, 0.0, 0.0, 0},
                            {0, 0, kRejected, kRejected, 0},
                            {5, 0, kRejected, kRejected, 5},
                        });
}

// Weapons 12 and 20 are the first and last swords, and both earn 2.4. Weapon 11, just below them,
// earns the same 0.9 as no weapon.
TEST(ShieldBonus, TheLionShieldIsWorthMoreWithASword) {
  ExpectBonuses(kShields, {
                              {1, 0, 0.8, 0.8, 1},
                              {2, 12, 2.4, 2.4, 2},
                              {2, 20, 2.4, 2.4, 2},
                              {2, 11, 0.9, 0.9, 2},
                              {2, 0, 0.9, 0.9, 2},
                              {4, 0, 2.4, 2.4, 4},
                              {6, 0, 5.5, 5.5, 6},
                              {7, 0, 0.0, 0.0, 0},
                              {0, 0, kRejected, kRejected, 0},
                              {8, 0, kRejected, kRejected, 8},
                          });
}

// Helmet 8 differs by side and ignores the weapon, while helmets 9 to 11 differ by weapon and
// treat both sides alike. Helmet 10 earns 6.8 from weapon 21 to 28 and drops to 3.8 at 29, where
// the axes begin and helmet 11 rises to 7.0.
TEST(HelmetBonus, SideAndWeaponDependentHelmets) {
  ExpectBonuses(kHelmets, {
                              {1, 0, 0.6, 0.6, 1},
                              {5, 0, 2.0, 2.0, 5},
                              {6, 0, 2.0, 2.0, 6},
                              {8, 0, 2.5, 2.0, 8},  // worth less to the enemy
                              {9, 12, 4.0, 4.0, 9},
                              {9, 20, 4.0, 4.0, 9},
                              {9, 21, 2.5, 2.5, 9},
                              {9, 0, 2.5, 2.5, 9},
                              {10, 21, 6.8, 6.8, 10},
                              {10, 28, 6.8, 6.8, 10},
                              {10, 29, 3.8, 3.8, 10},
                              {11, 29, 7.0, 7.0, 11},
                              {11, 41, 7.0, 7.0, 11},
                              {11, 17, 4.0, 4.0, 11},
                              {11, 0, 4.0, 4.0, 11},
                              {12, 0, 0.0, 0.0, 0},
                              {0, 0, kRejected, kRejected, 0},
                              {13, 0, kRejected, kRejected, 13},
                          });
}

// Values stand in menu order and end with the none entry's 0.0. Gloves 2 to 9 are all 0.0 because
// each needs a weapon. Only scores are compared here; the number left afterwards is checked by the
// tables above.
TEST(GearBonus, EveryEntrysValueWithoutAWeapon) {
  ExpectUnarmedGains(kGloves, {1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  ExpectUnarmedGains(kBoots, {0.5, 1.0, 1.7, 0.0});
  ExpectUnarmedGains(kShields, {0.8, 0.9, 1.0, 2.4, 3.0, 5.5, 0.0});
  ExpectUnarmedGains(kHelmets, {0.6, 0.7, 1.0, 0.9, 2.0, 2.0, 1.5, {2.5, 2.0}, 2.5, 3.8, 4.0, 0.0});
}

}  // namespace
}  // namespace duelcalc
