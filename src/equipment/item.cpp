/*
 * Applies a category's bonus to a running score and cuts the bare name out of a menu line.
 */
#include "equipment/item.h"

#include <algorithm>

namespace duelcalc {

bool ApplyBonus(const Category& category, Side side, std::int16_t& number, std::int16_t weapon,
                double& score, Additions* log) {
  const auto count = static_cast<std::int16_t>(category.items.size());
  if (category.none == NoItem::kZero && number == 0) return true;
  if (number < 1 || number > count) return false;
  // This must come before the lookup, so that a none answer becomes 0 and is never logged.
  if (category.none == NoItem::kLastEntry && number == count) {
    number = 0;
    return true;
  }
  const double amount =
      category.items[static_cast<std::size_t>(number - 1)].AmountFor(side, weapon);
  score += amount;
  if (log != nullptr) log->Add({category.source, side, number, amount});
  return true;
}

Text NameOnMenu(Text line) {
  Text name = line;
  // Without a tab, find gives npos, and adding 1 wraps to 0, so nothing is cut.
  name.remove_prefix(std::min(name.size(), name.find('\t') + 1));
  if (name.ends_with(".\n")) name.remove_suffix(2);
  return name;
}

}  // namespace duelcalc
