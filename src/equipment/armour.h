// The armour catalogue: 12 light and 8 heavy armours, chosen by type and then from the type list.
#ifndef DUELCALC_EQUIPMENT_ARMOUR_H_
#define DUELCALC_EQUIPMENT_ARMOUR_H_

#include <array>

#include "equipment/item.h"

namespace duelcalc {

// Item n is row n - 1. Armour 12 alone is worth less to the enemy than to the user.
inline constexpr std::array<Item, 20> kArmourItems = {{
    // Light armour.
    {"1-\tРУБАШКА.\n"_text, 0.3},
    {"2-\tРОБА ЗЕМЛИ.\n"_text, 0.7},
    {"3-\tРУБАШКА СЕРОСТИ.\n"_text, 0.7},
    {"4-\tРУБАШКА НЕОФИТА.\n"_text, 0.8},
    {"5-\tРУБАШКА ПАЛАДИНА.\n"_text, 0.8},
    {"6-\tРУБАШКА ПОМОЩИ.\n"_text, 0.9},
    {"7-\tЖИЛЕТ.\n"_text, 1.2},
    {"8-\tРУБАШКА ДРОВОСЕКА.\n"_text, 2.9, Wielding::kAxe, 1.4},
    {"9-\tРУБАШКА ДУБИНЬЩИКА.\n"_text, 2.9, Wielding::kClub, 1.4},
    {"10-\tРУБАШКА МЕЧНИКА.\n"_text, 2.9, Wielding::kSword, 1.4},
    {"11-\tРУБАШКА РАСКАИНЬЯ.\n"_text, 2.0},
    {"12-\tРУБАШКА ТОРГОВЦА.\n"_text, {4.5, 4.0}},
    // Heavy armour.
    {"13-\tЛЕГКИЙ ДОСПЕХ.\n"_text, 1.4},
    {"14-\tКИРАСА.\n"_text, 1.6},
    {"15-\tТЯЖЕЛЫЙ НАГРУДНИК.\n"_text, 2.1},
    {"16-\tПЛАСТИНЧАТЫЕ ЛАТЫ.\n"_text, 3.6},
    {"17-\tЭКЗОТИЧЕСКИЙ НАГРУДНИК.\n"_text, 4.5},
    {"18-\tТЯЖЕЛАЯ БРОНЯ ПЕЧАЛИ.\n"_text, 5.5},
    {"19-\tТЯЖЕЛАЯ ПАЛАДИНКАЯ БРОНЯ.\n"_text, 6.0},
    {"20-\tБРОНЯ ТИТАНОВ.\n"_text, 7.5},
}};

/// Armours 1 to 20; 0 is no armour.
inline constexpr Category kArmours = {kArmourItems, NoItem::kZero};

/// The armour type menu: 1 shows the light list, 2 the heavy list, 3 means no armour.
extern const ChoiceMenu kArmourTypeMenu;

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_ARMOUR_H_
