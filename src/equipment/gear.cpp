/*
 * Defines the gloves, boots, shields and helmets, each as one array of rows that feeds both a menu
 * and a category. The menu shows a row's text and ApplyBonus reads the same row's amounts, so an
 * answer and its value stay tied by position. Row order is therefore part of the behaviour:
 * inserting a row renumbers those after it, and the number written in each line has to be kept in
 * step by hand.
 */
#include "equipment/gear.h"

#include <array>

#include "equipment/menu_of.h"

namespace duelcalc {
namespace {

// Item n is row n - 1; every menu's last row is its none entry, worth nothing.
constexpr std::array<Item, 10> kGloveItems = {{
    {"1-\tПЕРЧАТКИ КРЕСТОНОСЦА.\n"_text, 1.0},
    {"2-\tПЕРЧАТКИ УБИЙЦЫ.\n"_text, 1.5, Wielding::kKnife, 0.0},
    {"3-\tПЕРЧАТКИ ДРОВОСЕКА.\n"_text, 1.5, Wielding::kAxe, 0.0},
    {"4-\tПЕРЧАТКИ ВЕЛИКАНА.\n"_text, 1.5, Wielding::kClub, 0.0},
    {"5-\tКОЛЬЧУЖНЫЕ ПЕРЧАТКИ.\n"_text, 1.5, Wielding::kSword, 0.0},
    {"6-\tРУКАВИЦЫ ЖЕЛЕЗНОГО ДРОВОСЕКА.\n"_text, 3.0, Wielding::kAxe, 0.0},
    {"7-\tШИПОВАННЫЕ ПЕРЧАТКИ ВЕЛИКАНА.\n"_text, 3.0, Wielding::kClub, 0.0},
    {"8-\tПЕРЧАТКИ МЕЧНИКА.\n"_text, 3.0, Wielding::kSword, 0.0},
    {"9-\tПЕРЧАТКИ ПАЛАДИНА.\n"_text, 3.0, Wielding::kAnyWeapon, 0.0},
    {"10-\tБЕЗ ПЕРЧАТОК.\n"_text, 0.0},
}};

// No boots name a weapon class, so their value is the same whatever the fighter wields.
constexpr std::array<Item, 4> kBootItems = {{
    {"1-\tКОЖАННЫЕ САПОГИ.\n"_text, 0.5},
    {"2-\tХРОМОВЫЕ САПОГИ.\n"_text, 1.0},
    {"3-\tРЫЦАРСКИЕ САНДАЛИ.\n"_text, 1.7},
    {"4-\tБЕЗ САПОГ.\n"_text, 0.0},
}};

// Shield 2 keeps part of its value without a sword: weapon 17 earns 2.4, weapon 11 or no weapon
// 0.9.
constexpr std::array<Item, 7> kShieldItems = {{
    {"1-\tЩИТОК.\n"_text, 0.8},
    {"2-\tРЫЦАРСКИЙ ЩИТ ЛЬВА.\n"_text, 2.4, Wielding::kSword, 0.9},
    {"3-\tБОЛЬШОЙ КРУГЛЫЙ ЩИТ.\n"_text, 1.0},
    {"4-\tНОРМАНДСКИЙ ЩИТ.\n"_text, 2.4},
    {"5-\tЩИТ СОЛНЦА.\n"_text, 3.0},
    {"6-\tЩИТ ПЕГАСА.\n"_text, 5.5},
    {"7-\tБЕЗ ЩИТА.\n"_text, 0.0},
}};

// Helmet 8 alone is worth less to the enemy than to the user.
constexpr std::array<Item, 12> kHelmetItems = {{
    {"1-\tРОГАТЫЙ ШЛЕМ.\n"_text, 0.6},
    {"2-\tНОРМАНДСКИЙ ШЛЕМ.\n"_text, 0.7},
    {"3-\tШЛЕМ \"МАКСИМУС\".\n"_text, 1.0},
    {"4-\tШЛЕМ КОНКВИСТАДОР.\n"_text, 0.9},
    {"5-\tРЫЦАРСКИЙ ТУРНИРНЫЙ ШЛЕМ.\n"_text, 2.0},
    {"6-\tНЕМЕЦКИЙ ПОЛНЫЙ ШЛЕМ.\n"_text, 2.0},
    {"7-\tШЛЕМ КРЕСТОНОСЦА.\n"_text, 1.5},
    {"8-\tШЛЕМ \"ВЕНЕЦ НЕКРИСА\".\n"_text, {2.5, 2.0}},
    {"9-\tЭЛИТНЫЙ ШЛЕМ ЗАЩИТЫ ОТ ОГНЯ.\n"_text, 4.0, Wielding::kSword, 2.5},
    {"10-\tМАСКА МЕЛЬНИКА.\n"_text, 6.8, Wielding::kClub, 3.8},
    {"11-\tМАСКА ТЕМНОГО ДРОВОСЕКА.\n"_text, 7.0, Wielding::kAxe, 4.0},
    {"12-\tБЕЗ ШЛЕМА.\n"_text, 0.0},
}};

}  // namespace

// The user's header comes first and the enemy's second; Headers::For picks between them by side.
// Naming no range puts the whole array on the menu, none entry included.
constinit const ItemMenu kGlovesMenu =
    MenuOf<kGloveItems>({"ВЫБЕРЕТЕ СВОИ ПЕРЧАТКИ:\n"_text, "ВЫБЕРЕТЕ ВРАЖЕСКИЕ ПЕРЧАТКИ:\n"_text});
// The category only holds a span, so the array behind it must have static storage. With ten rows,
// answer 10 is the none entry and becomes 0.
constinit const Category kGloves = {kGloveItems, NoItem::kLastEntry, Source::kGloves};

// Both boots headers end in a blank.
constinit const ItemMenu kBootsMenu =
    MenuOf<kBootItems>({"ВЫБЕРИТЕ СВОИ САПОГИ: \n"_text, "ВЫБЕРИТЕ ВРАЖЕСКИЕ САПОГИ: \n"_text});
// The none answer is found by the array's size, here 4, so "БЕЗ САПОГ" has to remain the last row.
constinit const Category kBoots = {kBootItems, NoItem::kLastEntry, Source::kBoots};

constinit const ItemMenu kShieldMenu =
    MenuOf<kShieldItems>({"ВЫБЕРЕТЕ СВОЙ ЩИТ:\n"_text, "ВЫБЕРЕТЕ ВРАЖЕСКИЙ ЩИТ:\n"_text});
// The source decides under which name these additions are recorded, so it must match the array
// beside it.
constinit const Category kShields = {kShieldItems, NoItem::kLastEntry, Source::kShield};

constinit const ItemMenu kHelmetMenu =
    MenuOf<kHelmetItems>({"ВЫБЕРЕТЕ СВОЙ ШЛЕМ:\n"_text, "ВЫБЕРЕТЕ ВРАЖЕСКИЙ ШЛЕМ:\n"_text});
// Answer 12 means no helmet and is stored as 0, whereas an answer of 0 is itself rejected.
constinit const Category kHelmets = {kHelmetItems, NoItem::kLastEntry, Source::kHelmet};

}  // namespace duelcalc
