// What every equipment category is made of: item rows that both the menus and the bonuses read.
#ifndef DUELCALC_EQUIPMENT_ITEM_H_
#define DUELCALC_EQUIPMENT_ITEM_H_

#include <cstddef>
#include <cstdint>
#include <span>

#include "equipment/weapon_class.h"
#include "text/text.h"

namespace duelcalc {

/// The two fighters: the user's own (Y) and the enemy (E). Every row gives an amount for each.
enum class Side : std::uint8_t { kUser, kEnemy };

inline constexpr Side kSides[] = {Side::kUser, Side::kEnemy};

/// What an item adds to the score of the side that carries it.
struct Amount {
  constexpr Amount(double both) : user(both), enemy(both) {}  // NOLINT: most items are alike
  constexpr Amount(double for_user, double for_enemy) : user(for_user), enemy(for_enemy) {}
  constexpr double For(Side side) const { return side == Side::kUser ? user : enemy; }

  double user;
  double enemy;
};

/// One catalogue row. An item worth more with a certain weapon names that weapon class in `needs`
/// and gives in `otherwise` what it is worth without it; the weapon is always its own side's.
struct Item {
  Text line;  ///< the menu line, line end included
  Amount amount;
  Wielding needs = Wielding::kAnything;
  Amount otherwise = 0.0;

  constexpr double AmountFor(Side side, std::int16_t weapon) const {
    return (Wields(weapon, needs) ? amount : otherwise).For(side);
  }
};

/// A menu header that names the side.
struct Headers {
  Text user;
  Text enemy;
  constexpr Text For(Side side) const { return side == Side::kUser ? user : enemy; }
};

/// A menu that names the side in its header: the header, the rows, an empty line.
template <class Row>
struct Menu {
  Headers header;
  std::span<const Row> rows;
  Text body;  ///< the rows' lines and the empty line, joined at compile time into one text
};

/// A menu of items: its answer is stored as an item number.
using ItemMenu = Menu<Item>;

/// A row of a weapon class or armour type menu: the list it leads to, or none for "no item".
struct Choice {
  Text line;
  const ItemMenu* list;
};

/// The weapon class menu or the armour type menu. Answer k picks rows[k - 1]; any other answer
/// leads to no list and leaves the item number as it was.
using ChoiceMenu = Menu<Choice>;

/// How a category marks "no item of this kind".
enum class NoItem : std::uint8_t {
  kZero,       ///< 0 is valid and adds nothing (weapons, armour)
  kLastEntry,  ///< the last entry is valid, adds nothing and sets the number to 0; 0 is invalid
};

/// What a bonus judges an item number against: items[n - 1] is item number n.
struct Category {
  std::span<const Item> items;
  NoItem none;

  /// The numbers that name an entry, the none entry included.
  constexpr std::int16_t lowest() const { return none == NoItem::kZero ? 0 : 1; }
  constexpr std::int16_t highest() const { return static_cast<std::int16_t>(items.size()); }
  constexpr bool Names(std::int16_t number) const {
    return lowest() <= number && number <= highest();
  }
  /// Whether a number that names an entry names the none entry, which adds nothing.
  constexpr bool IsNone(std::int16_t number) const {
    return number == (none == NoItem::kZero ? 0 : highest());
  }
  /// What an entry other than none adds to a side's score, with `weapon` the same side's weapon.
  constexpr double AmountOf(std::int16_t number, Side side, std::int16_t weapon) const {
    return items[static_cast<std::size_t>(number - 1)].AmountFor(side, weapon);
  }
};

/// One fighter's answers in the equipment questionnaire; 0 means no item of that kind.
struct Equipment {
  std::int16_t weapon = 0;
  std::int16_t armor = 0;
  std::int16_t hat = 0;
  std::int16_t shield = 0;
  std::int16_t shoes = 0;
  std::int16_t gloves = 0;
  std::int16_t ring = 0;
  std::int16_t amylet = 0;
  std::int16_t sergi = 0;
};

/// The bonus of one category for one side. Accepts a number that names an entry (or no item):
/// adds the entry's amount to `score`, with `weapon` the same side's weapon number, and sets a
/// last-entry none answer to 0. Rejects any other number, changing nothing, and returns false.
[[nodiscard]] bool ApplyBonus(const Category& category, Side side, std::int16_t& number,
                              std::int16_t weapon, double& score);

/// The name a menu line gives, for an item or a class or type: "17-\tМЕЧ КРАСОТЫ.\n" ->
/// "МЕЧ КРАСОТЫ".
Text NameOnMenu(Text line);

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_ITEM_H_
