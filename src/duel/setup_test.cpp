#include "duel/setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/answers.h"
#include "dialogue/duel.h"
#include "presentation/setup_link.h"
#include "setup_runs.h"

namespace duelcalc {
namespace {

std::string Percent(double probability) {
  return std::to_string(static_cast<int>(probability));
}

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

  // Every addition, in the order made: the items of the bonus stage (none entries add nothing),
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

// The additions, summed one at a time in their order, give the scores bit for bit; and the
// dialogue, typed the answers of the same setup, shows the same probability.
TEST(EvaluateSetup, AgreesWithTheDialogue) {
  std::mt19937 random(20261222);
  for (int run = 0; run < 400; ++run) {
    const DuelSetup setup = RandomSetup(random);
    SCOPED_TRACE(SetupCode(setup));
    const std::optional<Evaluation> evaluation = EvaluateSetup(setup);
    ASSERT_TRUE(evaluation);
    double sums[2] = {0, 0};
    for (const Addition& addition : evaluation->additions.entries()) {
      sums[static_cast<std::size_t>(addition.side)] += addition.amount;
    }
    EXPECT_EQ(sums[0], evaluation->Yres);
    EXPECT_EQ(sums[1], evaluation->Eres);
    EXPECT_EQ(DialogueResult(setup), Percent(evaluation->probability()));
  }
}

// The dialogue gives back the answers of its last pass, none entries as their menu numbers.
TEST(RunDuel, GivesBackTheAnswersOfItsResult) {
  std::ifstream typed(DUELCALC_TEST_DATA "/late_rejection.in");
  std::ostringstream out;
  std::ostringstream err;
  DuelSetup answered;
  ASSERT_EQ(RunDuel(typed, out, err, &answered), ExitStatus::kResultShown);
  EXPECT_EQ(SetupCode(answered), SetupCode(kExampleSetup));
}

// A setup with an answer that names no entry has no result, as the dialogue rejects it.
TEST(EvaluateSetup, NoResultForAnAnswerOffItsMenu) {
  struct Case {
    std::int16_t Equipment::*item;
    Side side;
    std::int16_t number;
  };
  const Case cases[] = {
      {&Equipment::weapon, Side::kUser, 42}, {&Equipment::weapon, Side::kEnemy, -1},
      {&Equipment::armor, Side::kEnemy, 21}, {&Equipment::hat, Side::kUser, 0},
      {&Equipment::sergi, Side::kEnemy, 12}, {&Equipment::gloves, Side::kUser, 11},
  };
  for (const Case& c : cases) {
    DuelSetup setup = kExampleSetup;
    setup[c.side].equipment.*c.item = c.number;
    SCOPED_TRACE(SetupCode(setup));
    EXPECT_FALSE(EvaluateSetup(setup));
  }
}

// What settles the result when no quotient is formed.
TEST(EvaluateSetup, DecisionsWithoutAQuotient) {
  DuelSetup equal = kExampleSetup;
  equal.E = equal.Y;
  EXPECT_EQ(EvaluateSetup(equal)->mapping.decision, Decision::kEqualScores);

  // No items, and the user behind in everything: Yres stays 0 (and the mirror leaves Eres 0).
  DuelSetup bare;
  for (Side side : kSides) {
    for (std::size_t field = kFirstItemField; field < kSetupFields; ++field) {
      kSetupOrder[field].In(bare[side]) =
          kSetupOrder[field].lowest() == 0 ? 0 : kSetupOrder[field].highest();
    }
  }
  bare.Y.fighter = {5, 5, 5, 5, 0, 10};
  bare.E.fighter = {10, 10, 10, 10, 10, 2};
  const std::optional<Evaluation> behind = EvaluateSetup(bare);
  EXPECT_EQ(behind->mapping.decision, Decision::kNoUserScore);
  EXPECT_EQ(behind->probability(), 20);
  std::swap(bare.Y, bare.E);
  EXPECT_EQ(EvaluateSetup(bare)->mapping.decision, Decision::kNoEnemyScore);
  EXPECT_EQ(DialogueResult(bare), "100");
}

TEST(AnswersFor, TheQuestionnairesOrderWithClassAndTypeAnswers) {
  std::string typed;
  for (std::int16_t number : AnswersFor(kExampleSetup)) typed += std::to_string(number) + " ";
  // Attributes; sword 17 (class 2), axe 36 (class 4); light armour 10 (type 1), heavy 20
  // (type 2); then helmet, shield, boots, gloves, ring, amulet, earrings, user before enemy.
  EXPECT_EQ(typed,
            "20 15 12 18 30 10 15 15 14 18 12 8 2 17 4 36 1 10 2 20 9 11 2 7 3 4 8 6 7 5 9 10 10 "
            "11 ");
  DuelSetup none = kExampleSetup;
  none.Y.equipment.weapon = 0;
  none.E.equipment.armor = 0;
  const DialogueAnswers answers = AnswersFor(none);
  EXPECT_EQ(std::vector<std::int16_t>(answers.begin() + 12, answers.begin() + 18),
            (std::vector<std::int16_t>{5, 4, 36, 1, 10, 3}));
}

}  // namespace
}  // namespace duelcalc
