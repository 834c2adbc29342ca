// The weapon catalogue: 41 weapons in four classes, chosen by class and then from the class list.
#ifndef DUELCALC_EQUIPMENT_WEAPONS_H_
#define DUELCALC_EQUIPMENT_WEAPONS_H_

#include <array>

#include "equipment/item.h"

namespace duelcalc {

// Item n is row n - 1. Every weapon is worth the same to either side.
inline constexpr std::array<Item, 41> kWeaponItems = {{
    // Knives and knuckledusters.
    {"1-\tНОЖ УБИЙЦЫ.\n"_text, 3.0},
    {"2-\tКИНЖАЛ ШАКАЛ.\n"_text, 3.5},
    {"3- \tКАСТЕТ \"КОГТИ МЕДВЕДЯ\".\n"_text, 3.0},
    {"4-\tКАСТЕТ \"УКУС ЗМЕИ\".\n"_text, 3.9},
    {"5-\tКАСТЕТ \"ЛЕЗВИЯ СМЕРТИ\".\n"_text, 6.0},
    {"6-\tКИНЖАЛ \"ЗУБ ДРАКОНА\".\n"_text, 3.7},
    {"7-\tКИНЖАЛ \"ИМПЕРАТОРСКИЙ\".\n"_text, 5.5},
    {"8-\tКИНЖАЛ \"ЖАЛО КОБРЫ\".\n"_text, 4.7},
    {"9-\tБОЕВОЙ КАСТЕТ.\n"_text, 6.0},
    {"10-\tЦАРСКИЙ КИНЖАЛ.\n"_text, 8.0},
    {"11-\tРИТУАЛЬНЫЙ НОЖ.\n"_text, 8.3},
    // Swords.
    {"12-\tГОТИЧЕСКИЙ МЕЧ.\n"_text, 6.0},
    {"13-\tМЕЧ ВОЗМЕЗДИЯ.\n"_text, 10.4},
    {"14-\tДЕМОНИЧЕСКИЙ МЕЧ.\n"_text, 12.5},
    {"15-\tМЕЧ ОГНЯ.\n"_text, 13.7},
    {"16-\tМЕЧ ОБРЕЧЕННЫХ.\n"_text, 12.4},
    {"17-\tМЕЧ КРАСОТЫ.\n"_text, 15.0},
    {"18-\tМЕЧ ЖЕСТОКОСТИ.\n"_text, 13.0},
    {"19-\tМЕЧ МОЛЬБЫ.\n"_text, 14.0},
    {"20-\tМЕЧ СОПРОТИВЛЕНИЯ.\n"_text, 13.2},
    // Clubs and hammers.
    {"21-\tДУБИНА.\n"_text, 4.2},
    {"22-\tШИПОВАННАЯ ДУБИНА.\n"_text, 6.0},
    {"23-\tЛЕГКАЯ БОЕВАЯ ДУБИНА.\n"_text, 8.0},
    {"24-\tМОЛОТ СТРАХА.\n"_text, 10.0},
    {"25-\tБОЕВОЙ МОЛОТОК (КЛЕВЕЦ).\n"_text, 13.5},
    {"26-\tЛЕДЯНОЙ МОЛОТ.\n"_text, 16.0},
    {"27-\tМОЛОТ ДРОБЛЕНИЯ.\n"_text, 9.3},
    {"28-\tМОЛОТ ОПРАВДАНИЯ.\n"_text, 20.0},
    // Axes.
    {"29-\tЦЕРЕМОНИАЛЬНЫЙ ТОПОР.\n"_text, 4.0},
    {"30-\tСТОЛЯРНЫЙ ТОПОР.\n"_text, 5.5},
    {"31-\tТОПОР.\n"_text, 6.5},
    {"32-\tБОЕВОЙ ИНДИЙСКИЙ ТОПОР.\n"_text, 7.1},
    {"33-\tИТАЛЬЯНСКИЙ ПЕХОТНЫЙ ТОПОР.\n"_text, 6.2},
    {"34-\tДВОЙНОЙ ТОПОР.\n"_text, 10.7},
    {"35-\tГОТИЧЕСКАЯ СЕКИРА.\n"_text, 15.5},
    {"36-\tСЕКИРА ПЕЧАЛИ.\n"_text, 17.5},
    {"37-\tТОПОР ЖЕСТОКОСТИ.\n"_text, 16.0},
    {"38-\tБОЕВОЙ ТОПОР.\n"_text, 15.0},
    {"39-\tКАРАЮЩИЙ ТОПОР.\n"_text, 14.5},
    {"40-\tДВОЙНОЙ ТОПОР СВЕТА.\n"_text, 15.5},
    {"41-\tДЕМОНИЧЕСКИЙ ТОПОР.\n"_text, 15.0},
}};

/// Weapons 1 to 41; 0 is no weapon.
inline constexpr Category kWeapons = {kWeaponItems, NoItem::kZero};

/// The weapon class menu: answers 1 to 4 show a class list, 5 means no weapon.
extern const ChoiceMenu kWeaponClassMenu;

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_WEAPONS_H_
