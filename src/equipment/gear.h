// Gloves, boots, shields and helmets. The last entry of each menu is "none".
#ifndef DUELCALC_EQUIPMENT_GEAR_H_
#define DUELCALC_EQUIPMENT_GEAR_H_

#include <array>

#include "equipment/item.h"

namespace duelcalc {

// Item n is row n - 1; every menu's last row is its none entry, worth nothing.
inline constexpr std::array<Item, 10> kGloveItems = {{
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

// Boots add the same amount whatever the weapon. The number printed in each text is typed by hand
// and must equal the row's position plus one, because the answer is looked up by position.
inline constexpr std::array<Item, 4> kBootItems = {{
    {"1-\tКОЖАННЫЕ САПОГИ.\n"_text, 0.5},
    {"2-\tХРОМОВЫЕ САПОГИ.\n"_text, 1.0},
    {"3-\tРЫЦАРСКИЕ САНДАЛИ.\n"_text, 1.7},
    {"4-\tБЕЗ САПОГ.\n"_text, 0.0},
}};

// Shield 2 adds 2.4 beside a sword and 0.9 otherwise: with sword 17 in kExampleSetup the user
// gains 2.4.
inline constexpr std::array<Item, 7> kShieldItems = {{
    {"1-\tЩИТОК.\n"_text, 0.8},
    {"2-\tРЫЦАРСКИЙ ЩИТ ЛЬВА.\n"_text, 2.4, Wielding::kSword, 0.9},
    {"3-\tБОЛЬШОЙ КРУГЛЫЙ ЩИТ.\n"_text, 1.0},
    {"4-\tНОРМАНДСКИЙ ЩИТ.\n"_text, 2.4},
    {"5-\tЩИТ СОЛНЦА.\n"_text, 3.0},
    {"6-\tЩИТ ПЕГАСА.\n"_text, 5.5},
    {"7-\tБЕЗ ЩИТА.\n"_text, 0.0},
}};

// Helmet 8 alone is worth less to the enemy than to the user.
inline constexpr std::array<Item, 12> kHelmetItems = {{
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

// With kLastEntry the last row stands for wearing nothing: answer 10 is accepted, adds nothing and
// becomes 0. A new pair of gloves therefore has to go before that row, and the none entry be
// renumbered.
inline constexpr Category kGloves = {kGloveItems, NoItem::kLastEntry};
inline constexpr Category kBoots = {kBootItems, NoItem::kLastEntry};
inline constexpr Category kShields = {kShieldItems, NoItem::kLastEntry};
// Answer 12 means no helmet. A 0 typed as the answer names no entry and is rejected, unlike in
// kArmours, where 0 is the none answer.
inline constexpr Category kHelmets = {kHelmetItems, NoItem::kLastEntry};

// The menus are defined in gear.cpp and are not constexpr here, so other files can take their
// addresses in constant expressions but cannot read their contents there.
extern const ItemMenu kGlovesMenu;
extern const ItemMenu kBootsMenu;
extern const ItemMenu kShieldMenu;
extern const ItemMenu kHelmetMenu;

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_GEAR_H_
