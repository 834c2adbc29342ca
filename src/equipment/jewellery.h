// Earrings, amulets and rings. The last entry of each menu is "none".
#ifndef DUELCALC_EQUIPMENT_JEWELLERY_H_
#define DUELCALC_EQUIPMENT_JEWELLERY_H_

#include <array>

#include "equipment/item.h"

namespace duelcalc {

// Item n is row n - 1; every menu's last row is its none entry, worth nothing.
inline constexpr std::array<Item, 11> kEarringItems = {{
    {"1-\tСЕРЬГИ ЗАЩИТЫ.\n"_text, 0.9},
    {"2-\tСЕРЬГИ СТРАШИЛКИ.\n"_text, 0.7},
    {"3-\tСЕРЬГИ ПАЛАДИНА.\n"_text, 1.5},
    {"4-\tГРАНАТОВЫЕ СЕРЬГИ.\n"_text, 1.5},
    {"5-\tЦАРСКИЕ СЕРЬГИ.\n"_text, 2.3},
    {"6-\tИЗУМРУДНЫЕ СЕРЬГИ.\n"_text, 3.0},
    {"7-\tСЕРЬГИ МАСТЕРСТВА.\n"_text, 3.0},
    {"8-\tРУБИНОВЫЕ СЕРЬГИ ЖИЗНИ.\n"_text, 3.8},
    {"9-\tСЕРЬГИ БРОНИ ВЕЛИКАНА.\n"_text, 3.9},
    {"10-\tСЕРЕЖКИ РАСТЛЕНИЯ.\n"_text, 6.0},
    {"11-\tБЕЗ СЕРЕЖЕК.\n"_text, 0.0},
}};

// Amulet 9 depends on its own side's weapon, which must be a sword, 12 to 20: with weapon 17 it
// adds 4.0, with 21 nothing. Amulets 1 to 3 add nothing either but keep their number, while 10 is
// set to 0.
inline constexpr std::array<Item, 10> kAmuletItems = {{
    {"1-\tЗОДИАКАЛЬНОЕ ОЖЕРЕЛЬЕ.\n"_text, 0.0},
    {"2-\tЯНТАРНОЕ ОЖЕРЕЛЬЕ.\n"_text, 0.0},
    {"3-\tКУЛОН ДРУИДОВ.\n"_text, 0.0},
    {"4-\tЯНТАРНОЕ КОЛЬЕ СТРАШИЛКИ.\n"_text, 1.5},
    {"5-\tКУЛОН ДРАКОНА.\n"_text, 3.0},
    {"6-\tКУЛОН ЗОЛОТОГО ДРАКОНА.\n"_text, 3.5},
    {"7-\tКУЛОН ПРИЗРАЧНОГО ДРАКОНА.\n"_text, 4.0},
    {"8-\tДРАКОНЫ-БЛИЗНЕЦЫ.\n"_text, 6.0},
    {"9-\tКУЛОН ОГНЕННЫЙ ДУХ.\n"_text, 4.0, Wielding::kSword, 0.0},
    {"10-\tБЕЗ АМУЛЕТА.\n"_text, 0.0},
}};

// The row count sets the highest valid number, so a new ring goes before the last row: as it
// stands, 7 adds 6.8, 8 becomes 0 and 9 is rejected.
inline constexpr std::array<Item, 8> kRingItems = {{
    {"1-\tКОЛЬЦО ЛОВКОСТИ.\n"_text, 2.0},
    {"2-\tКОЛЬЦО ИНТУИЦИИ.\n"_text, 1.5},
    {"3-\tКОЛЬЦО СИЛЫ.\n"_text, 2.0},
    {"4-\tКОЛЬЦО НЕУЯЗВИМОСТИ.\n"_text, 3.0},
    {"5-\tКОЛЬЦО ОГНЯ.\n"_text, 3.2},
    {"6-\tКОЛЬЦО УЖАСА.\n"_text, 5.2},
    {"7-\tКОЛЬЦО УМА.\n"_text, 6.8},
    {"8-\tБЕЗ КОЛЬЦА.\n"_text, 0.0},
}};

// Zero is rejected here, so once ApplyBonus has turned a none answer into 0, passing that number
// in again returns false.
inline constexpr Category kEarrings = {kEarringItems, NoItem::kLastEntry};
inline constexpr Category kAmulets = {kAmuletItems, NoItem::kLastEntry};
inline constexpr Category kRings = {kRingItems, NoItem::kLastEntry};

// Constant-initialized over the same rows the categories score, so other static initializers can
// read them.
extern const ItemMenu kEarringsMenu;
extern const ItemMenu kAmuletMenu;
extern const ItemMenu kRingMenu;

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_JEWELLERY_H_
