/*
 * Turns an answered item number into an addition to a score, and a menu line into a bare name.
 */
#include "equipment/item.h"

#include <algorithm>

namespace duelcalc {

bool ApplyBonus(const Category& category, Side side, std::int16_t& number, std::int16_t weapon,
                double& score) {
  if (!category.Names(number)) return false;
  if (category.IsNone(number)) {
    number = 0;
    return true;
  }
  score += category.AmountOf(number, side, weapon);
  return true;
}

Text NameOnMenu(Text line) {
  Text name = line;
  // With no tab, npos + 1 wraps to 0 and nothing is cut.
  name.remove_prefix(std::min(name.size(), name.find('\t') + 1));
  if (name.ends_with(".\n")) name.remove_suffix(2);
  return name;
}

}  // namespace duelcalc
