#include "equipment/item.h"

namespace duelcalc {

bool ApplyBonus(const Category& category, Side side, std::int16_t& number, std::int16_t weapon,
                double& score) {
  const auto count = static_cast<std::int16_t>(category.items.size());
  if (category.none == NoItem::kZero && number == 0) return true;
  if (number < 1 || number > count) return false;
  if (category.none == NoItem::kLastEntry && number == count) {
    number = 0;
    return true;
  }
  score += category.items[static_cast<std::size_t>(number - 1)].AmountFor(side, weapon);
  return true;
}

}  // namespace duelcalc
