#include "dialogue/answers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "setup_runs.h"

namespace duelcalc {
namespace {

/// A setup's 30 numbers, in the order of kSetupOrder, the user's first.
std::vector<int> Numbers(const DuelSetup& setup) {
  std::vector<int> numbers;
  for (Side side : kSides) {
    for (const SetupField& field : kSetupOrder) numbers.push_back(field.In(setup[side]));
  }
  return numbers;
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

/// The menu the dialogue shows right after the first showing of `asked` and its answer: its
/// header, its rows and its empty line.
std::string MenuShownAfter(const std::string& dialogue, const std::string& asked) {
  const std::size_t at = dialogue.find(asked);
  if (at == std::string::npos) return "(" + asked + " not shown)";
  const std::size_t start = at + asked.size() + 1;  // past the line end after the answer
  const std::size_t end = dialogue.find("\n\n", start);
  return end == std::string::npos ? dialogue.substr(start)
                                  : dialogue.substr(start, end + 2 - start);
}

// The class or type answer leads to the list that shows the item: the played dialogue shows that
// list right after the class or type menu, the first and last item of each list and the none row
// on either side. A list before the right one would give the same percentage.
TEST(AnswersFor, LeadToTheListThatShowsTheItem) {
  struct Case {
    std::size_t field;  ///< the weapon's or the armour's, in kSetupOrder
    std::int16_t number;
    std::size_t row;  ///< the class or type row the item lies in, from 1
  };
  constexpr std::size_t kWeapon = kFirstItemField;
  constexpr std::size_t kArmour = kFirstItemField + 1;
  const Case cases[] = {
      {kWeapon, 1, 1},  {kWeapon, 11, 1}, {kWeapon, 12, 2}, {kWeapon, 20, 2}, {kWeapon, 21, 3},
      {kWeapon, 28, 3}, {kWeapon, 29, 4}, {kWeapon, 41, 4}, {kWeapon, 0, 5},  {kArmour, 1, 1},
      {kArmour, 12, 1}, {kArmour, 13, 2}, {kArmour, 20, 2}, {kArmour, 0, 3},
  };
  for (const Case& c : cases) {
    const SetupField& field = kSetupOrder[c.field];
    const ChoiceMenu& menu = *field.choices;
    for (Side side : kSides) {
      SCOPED_TRACE(testing::Message()
                   << field.name << (side == Side::kUser ? ", user, " : ", enemy, ") << c.number);
      DuelSetup setup = kExampleSetup;
      field.In(setup[side]) = c.number;
      const std::string shown = MenuShownAfter(
          DialoguePlayed(setup), std::string(menu.header.For(side)) + std::string(menu.body));
      const ItemMenu* list = menu.rows[c.row - 1].list;
      if (list != nullptr) {
        EXPECT_EQ(shown, std::string(list->header.For(side)) + std::string(list->body));
      } else {
        for (const Choice& row : menu.rows) {
          if (row.list != nullptr) {
            EXPECT_EQ(shown.find(row.list->body), std::string::npos);
          }
        }
      }
    }
  }
}

// The additions, summed one at a time in their order, give the scores bit for bit; and the
// dialogue, typed the answers of the same setup, shows the same probability.
TEST(EvaluateSetup, AgreesWithTheDialogue) {
  // The worked example; no item, each side in turn behind in everything, and all alike; then
  // setups at random.
  const Fighter behind = {5, 5, 5, 5, 0, 10};
  const Fighter ahead = {10, 10, 10, 10, 10, 2};
  std::vector<DuelSetup> setups = {kExampleSetup, Unequipped(behind, ahead),
                                   Unequipped(ahead, behind), Unequipped(ahead, ahead)};
  std::mt19937 random(20261222);
  for (int run = 0; run < 400; ++run) setups.push_back(RandomSetup(random));

  for (const DuelSetup& setup : setups) {
    SCOPED_TRACE(TypedAnswers(setup));
    const std::optional<Evaluation> evaluation = EvaluateSetup(setup);
    ASSERT_TRUE(evaluation);
    double sums[2] = {0, 0};
    for (const Addition& addition : evaluation->additions.entries()) {
      sums[static_cast<std::size_t>(addition.side)] += addition.amount;
    }
    EXPECT_EQ(sums[0], evaluation->Yres);
    EXPECT_EQ(sums[1], evaluation->Eres);
    EXPECT_EQ(DialogueResult(setup), std::to_string(static_cast<int>(evaluation->probability())));
  }
}

// The dialogue gives back the answers of its last pass, none entries as their menu numbers.
TEST(RunDuel, GivesBackTheAnswersOfItsResult) {
  std::ifstream typed(DUELCALC_TEST_DATA "/late_rejection.in");
  std::ostringstream out;
  std::ostringstream err;
  DuelSetup answered;
  ASSERT_EQ(RunDuel(typed, out, err, &answered), RunEnd::kResultShown);
  EXPECT_EQ(Numbers(answered), Numbers(kExampleSetup));
}

}  // namespace
}  // namespace duelcalc
