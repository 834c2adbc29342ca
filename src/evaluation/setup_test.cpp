#include "evaluation/setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "equipment/armour.h"
#include "equipment/gear.h"
#include "equipment/jewellery.h"
#include "equipment/weapons.h"
#include "setups.h"

namespace duelcalc {
namespace {

TEST(EvaluateSetup, WorkedRun) {
  const std::optional<Evaluation> evaluation = EvaluateSetup(kExampleSetup);
  ASSERT_TRUE(evaluation);
  EXPECT_EQ(std::round(evaluation->Yitems * 10), 458);
  EXPECT_EQ(std::round(evaluation->Eitems * 10), 382);
  EXPECT_EQ(std::round(evaluation->Yres * 10), 515);
  EXPECT_EQ(std::round(evaluation->Eres * 10), 411);
  EXPECT_EQ(evaluation->mapping.decision, Decision::kQuotientBands);
  EXPECT_EQ(std::round(evaluation->mapping.Preps * 10000), 12530);
  EXPECT_EQ(evaluation->mapping.band.lower, 1.2);
  EXPECT_EQ(evaluation->mapping.band.upper, 1.4);
  EXPECT_EQ(evaluation->probability(), 52);

  // Every addition, in the order made: the items in the order of Source (none entries add nothing),
  // then the seven comparisons, a tie adding to both sides.
  struct Expected {
    Source source;
    Side side;
    std::int16_t number;
    double amount;
  };
  constexpr Side Y = Side::kUser;
  constexpr Side E = Side::kEnemy;
  const std::vector<Expected> expected = {
      {Source::kEarrings, Y, 10, 6.0},   {Source::kAmulet, Y, 9, 4.0},
      {Source::kRing, Y, 7, 6.8},        {Source::kRing, E, 5, 3.2},
      {Source::kGloves, Y, 8, 3.0},      {Source::kGloves, E, 6, 3.0},
      {Source::kBoots, Y, 3, 1.7},       {Source::kShield, Y, 2, 2.4},
      {Source::kHelmet, Y, 9, 4.0},      {Source::kHelmet, E, 11, 7.0},
      {Source::kWeapon, Y, 17, 15.0},    {Source::kWeapon, E, 36, 17.5},
      {Source::kArmour, Y, 10, 2.9},     {Source::kArmour, E, 20, 7.5},
      {Source::kStrength, Y, 0, 0.5},    {Source::kAgility, Y, 0, 0.1},
      {Source::kAgility, E, 0, 0.1},     {Source::kIntuition, E, 0, 0.7},
      {Source::kEndurance, Y, 0, 0.1},   {Source::kEndurance, E, 0, 0.1},
      {Source::kWins, Y, 0, 1.5},        {Source::kUserRecord, Y, 0, 3.5},
      {Source::kEnemyRecord, E, 0, 2.0},
  };
  const auto entries = evaluation->additions.entries();
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].source, expected[i].source);
    EXPECT_EQ(entries[i].side, expected[i].side);
    EXPECT_EQ(entries[i].number, expected[i].number);
    EXPECT_EQ(entries[i].amount, expected[i].amount);
  }
}

// weapon, armor, hat, shield, shoes, gloves, ring, amylet, sergi
constexpr Equipment kKnifeFighter = {11, 14, 5, 5, 1, 1, 1, 7, 1};

TEST(EvaluateSetup, AddsTheItemsInTheOrderOfSource) {
  // Earrings, amulet, ring, gloves, boots, shield, helmet, weapon, armour.
  constexpr double kInOrder = 0.0 + 0.9 + 4.0 + 2.0 + 1.0 + 0.5 + 3.0 + 2.0 + 8.3 + 1.6;
  static_assert(kInOrder != 0.0 + 1.6 + 8.3 + 2.0 + 3.0 + 0.5 + 1.0 + 2.0 + 4.0 + 0.9,
                "the order of these additions must show in the last bit");
  DuelSetup setup = kExampleSetup;
  setup.Y.equipment = kKnifeFighter;
  setup.E.equipment = kKnifeFighter;
  const std::optional<Evaluation> evaluation = EvaluateSetup(setup);
  ASSERT_TRUE(evaluation);
  EXPECT_EQ(evaluation->Yitems, kInOrder);
  EXPECT_EQ(evaluation->Eitems, kInOrder);
}

// Every item answer of either side is judged against its own menu: a number just off it, at
// either end, leaves the setup without a result.
TEST(EvaluateSetup, NoResultForAnAnswerOffItsMenu) {
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const SetupField& field = kSetupOrder[f];
    for (Side side : kSides) {
      for (const int number :
           {field.lowest() - 1, int{field.lowest()}, int{field.highest()}, field.highest() + 1}) {
        SCOPED_TRACE(testing::Message()
                     << f << (side == Side::kUser ? ", user, " : ", enemy, ") << number);
        DuelSetup setup = kExampleSetup;
        field.In(setup[side]) = static_cast<std::int16_t>(number);
        EXPECT_EQ(EvaluateSetup(setup).has_value(),
                  number >= field.lowest() && number <= field.highest());
      }
    }
  }
}

// What settles the result when no quotient is formed.
TEST(EvaluateSetup, DecisionsWithoutAQuotient) {
  DuelSetup equal = kExampleSetup;
  equal.E = equal.Y;
  EXPECT_EQ(EvaluateSetup(equal)->mapping.decision, Decision::kEqualScores);

  // No items, and the user behind in everything: Yres stays 0 (and the mirror leaves Eres 0).
  DuelSetup bare = Unequipped({5, 5, 5, 5, 0, 10}, {10, 10, 10, 10, 10, 2});
  const std::optional<Evaluation> behind = EvaluateSetup(bare);
  EXPECT_EQ(behind->mapping.decision, Decision::kNoUserScore);
  EXPECT_EQ(behind->probability(), 20);
  std::swap(bare.Y, bare.E);
  EXPECT_EQ(EvaluateSetup(bare)->mapping.decision, Decision::kNoEnemyScore);
}

// Every source is named after the field it judges, and an item's source scores its category.
TEST(SourceName, NamesEverySource) {
  struct Case {
    Source source;
    Text name;
    const Category* category;
  };
  const Case cases[] = {
      {Source::kEarrings, "СЕРЬГИ"_text, &kEarrings},
      {Source::kAmulet, "АМУЛЕТ"_text, &kAmulets},
      {Source::kRing, "КОЛЬЦО"_text, &kRings},
      {Source::kGloves, "ПЕРЧАТКИ"_text, &kGloves},
      {Source::kBoots, "САПОГИ"_text, &kBoots},
      {Source::kShield, "ЩИТ"_text, &kShields},
      {Source::kHelmet, "ШЛЕМ"_text, &kHelmets},
      {Source::kWeapon, "ОРУЖИЕ"_text, &kWeapons},
      {Source::kArmour, "БРОНЯ"_text, &kArmours},
      {Source::kStrength, "СИЛА"_text, nullptr},
      {Source::kAgility, "ЛОВКОСТЬ"_text, nullptr},
      {Source::kIntuition, "ИНТУИЦИЯ"_text, nullptr},
      {Source::kEndurance, "ВЫНОСЛИВОСТЬ"_text, nullptr},
      {Source::kWins, "ПОБЕДЫ"_text, nullptr},
      {Source::kUserRecord, "СВОИ ПОБЕДЫ К ПОРАЖЕНИЯМ"_text, nullptr},
      {Source::kEnemyRecord, "ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ"_text, nullptr},
  };
  static_assert(std::size(cases) == kSourceCount);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    EXPECT_EQ(SourceName(c.source), c.name);
    EXPECT_EQ(CategoryOf(c.source), c.category);
  }
}

}  // namespace
}  // namespace duelcalc
