/*
 * Defines the earrings, amulets and rings, each as one array that supplies both the menu's lines
 * and the category's amounts. An answer picks a row by position, and ApplyBonus adds that row's
 * amount or, for the last row, stores 0 instead. Adding an item therefore means placing it before
 * the none entry and renumbering the lines after it.
 */
#include "equipment/jewellery.h"

#include <array>

#include "equipment/menu_of.h"

namespace duelcalc {
namespace {

// Item n is row n - 1; every menu's last row is its none entry, worth nothing.
constexpr std::array<Item, 11> kEarringItems = {{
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

// Amulets 1 to 3 add 0.0 but are still items: their number is kept, while answer 10 becomes 0.
// Amulet 9 counts only with a sword, so weapon 17 brings 4.0 and no weapon brings nothing.
constexpr std::array<Item, 10> kAmuletItems = {{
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

// A single amount stands for both sides, so ring 7 gives user and enemy 6.8 alike, whatever they
// wield.
constexpr std::array<Item, 8> kRingItems = {{
    {"1-\tКОЛЬЦО ЛОВКОСТИ.\n"_text, 2.0},
    {"2-\tКОЛЬЦО ИНТУИЦИИ.\n"_text, 1.5},
    {"3-\tКОЛЬЦО СИЛЫ.\n"_text, 2.0},
    {"4-\tКОЛЬЦО НЕУЯЗВИМОСТИ.\n"_text, 3.0},
    {"5-\tКОЛЬЦО ОГНЯ.\n"_text, 3.2},
    {"6-\tКОЛЬЦО УЖАСА.\n"_text, 5.2},
    {"7-\tКОЛЬЦО УМА.\n"_text, 6.8},
    {"8-\tБЕЗ КОЛЬЦА.\n"_text, 0.0},
}};

}  // namespace

// The enemy's earrings header is written as it always has been, "DHF;TCRBT" included.
constinit const ItemMenu kEarringsMenu =
    MenuOf<kEarringItems>({"ВЫБЕРИТЕ СВОИ СЕРЬГИ:\n"_text, "ВЫБЕРИТЕ DHF;TCRBT СЕРЬГИ:\n"_text});
// With eleven rows, answers 1 to 10 add their amounts, 11 is none, and 0 or 12 is rejected.
constinit const Category kEarrings = {kEarringItems, NoItem::kLastEntry, Source::kEarrings};

constinit const ItemMenu kAmuletMenu =
    MenuOf<kAmuletItems>({"ВЫБЕРИТЕ СВОЙ АМУЛЕТ:\n"_text, "ВЫБЕРИТЕ ВРАЖЕСКИЙ АМУЛЕТ:\n"_text});
constinit const Category kAmulets = {kAmuletItems, NoItem::kLastEntry, Source::kAmulet};

constinit const ItemMenu kRingMenu =
    MenuOf<kRingItems>({"ВЫБЕРИТЕ СВОЕ КОЛЬЦО:\n"_text, "ВЫБЕРИТЕ ВРАЖЕСКОЕ КОЛЬЦО:\n"_text});
// The menu and this category must be built from the same array, or an answer would be scored as a
// different ring from the one shown.
constinit const Category kRings = {kRingItems, NoItem::kLastEntry, Source::kRing};

}  // namespace duelcalc
