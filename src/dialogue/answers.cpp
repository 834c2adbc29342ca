#include "dialogue/answers.h"

namespace duelcalc {
namespace {

/// The row of a class or type menu that leads to an item: the one whose list shows it, or the
/// none row for 0. A number on no list gets the first list, whose bonus then rejects it as the
/// dialogue would.
std::int16_t ChoiceFor(const ChoiceMenu& menu, const Category& category, std::int16_t number) {
  const Item* item = number >= 1 && static_cast<std::size_t>(number) <= category.items.size()
                         ? &category.items[static_cast<std::size_t>(number - 1)]
                         : nullptr;
  for (std::size_t row = 0; row < menu.rows.size(); ++row) {
    const ItemMenu* list = menu.rows[row].list;
    const bool leads_there = list == nullptr ? number == 0
                                             : item != nullptr && item >= list->rows.data() &&
                                                   item < list->rows.data() + list->rows.size();
    if (leads_there) return static_cast<std::int16_t>(row + 1);
  }
  return 1;
}

}  // namespace

DialogueAnswers AnswersFor(const DuelSetup& setup) {
  DialogueAnswers answers;
  const auto add = [&answers](std::int16_t number) { answers.numbers[answers.count++] = number; };
  for (Side side : kSides) {
    for (std::size_t field = 0; field < kFirstItemField; ++field)
      add(kSetupOrder[field].In(setup[side]));
  }
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const SetupField& field = kSetupOrder[f];
    for (Side side : kSides) {
      const std::int16_t number = field.In(setup[side]);
      if (field.choices == nullptr) {
        add(number);
        continue;
      }
      const std::int16_t choice = ChoiceFor(*field.choices, *field.category, number);
      add(choice);
      if (field.choices->rows[static_cast<std::size_t>(choice - 1)].list != nullptr) add(number);
    }
  }
  return answers;
}

}  // namespace duelcalc
