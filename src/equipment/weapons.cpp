/*
 * Keeps all weapons in one constant table and builds everything else as views of it. Each class
 * list is a slice of that table cut by the class's number range, the class menu points to those
 * lists, and the category covers the whole table. A weapon therefore has the same number in its
 * list and in the category, and its text and value are written once. The order of the rows carries
 * the meaning, since a row's position decides both its number and its class.
 */
#include "equipment/weapons.h"

#include <array>

#include "equipment/menu_of.h"

namespace duelcalc {
namespace {

// Item n is row n - 1. Every weapon is worth the same to either side.
constexpr std::array<Item, 41> kItems = {{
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
// Adding or removing a row without moving the last axe number stops the build. The bounds between
// classes are not checked here, so a row moved across one changes class silently.
static_assert(ClassRange(Wielding::kAxe).last == static_cast<std::int16_t>(kItems.size()));

/// The list of one class shows the catalogue rows of the class's weapon numbers.
template <Wielding kClass>
constexpr ItemMenu ClassList(Headers header) {
  // Must be a constant, because the bounds become template arguments of MenuOf.
  constexpr WeaponRange kRange = ClassRange(kClass);
  // Numbers start at 1 and rows at 0, and both bounds are included: swords 12 to 20 give first row
  // 11 and count 9, which is rows 11 to 19.
  return MenuOf<kItems, static_cast<std::size_t>(kRange.first - 1),
                static_cast<std::size_t>(kRange.last - kRange.first + 1)>(header);
}

// The class 1 headers say "ВЫБЕРЕТЕ", the others "ВЫБЕРИТЕ", and those of class 4 end in a blank.
constexpr Headers kChooseFromList = {"ВЫБЕРИТЕ СВОЕ ОРУЖИЕ ИЗ СПИСКА:\n"_text,
                                     "ВЫБЕРИТЕ ВРАЖЕСКОЕ ОРУЖИЕ ИЗ СПИСКА:\n"_text};
constexpr ItemMenu kKnives = ClassList<Wielding::kKnife>(
    {"ВЫБЕРЕТЕ СВОЕ ОРУЖИЕ ИЗ СПИСКА:\n"_text, "ВЫБЕРЕТЕ ВРАЖЕСКОЕ ОРУЖИЕ ИЗ СПИСКА:\n"_text});
constexpr ItemMenu kSwords = ClassList<Wielding::kSword>(kChooseFromList);
constexpr ItemMenu kClubs = ClassList<Wielding::kClub>(kChooseFromList);
constexpr ItemMenu kAxes = ClassList<Wielding::kAxe>(
    {"ВЫБЕРИТЕ СВОЕ ОРУЖИЕ ИЗ СПИСКА: \n"_text, "ВЫБЕРИТЕ ВРАЖЕСКОЕ ОРУЖИЕ ИЗ СПИСКА: \n"_text});

// Answer n is row n - 1 here too, so the order must follow the printed numbers. The null list
// marks the answer that leads to no further menu.
constexpr std::array<Choice, 5> kClassChoices = {{
    {"1-\tНОЖИ И КАСТЕТЫ.\n"_text, &kKnives},
    {"2-\tМЕЧИ.\n"_text, &kSwords},
    {"3-\tДУБИНЫ И МОЛОТЫ.\n"_text, &kClubs},
    {"4-\tТОПОРЫ.\n"_text, &kAxes},
    {"5-\tБЕЗ ОРУЖИЯ.\n"_text, nullptr},
}};

}  // namespace

// The table has no "none" row, unlike the jewellery menus; no weapon is number 0, which kZero lets
// through with no gain.
constinit const Category kWeapons = {kItems, NoItem::kZero, Source::kWeapon};

constinit const ChoiceMenu kWeaponClassMenu = MenuOf<kClassChoices>(
    {"ВЫБЕРЕТЕ ТИП СВОЕГО ОРУЖИЯ:\n"_text, "ВЫБЕРЕТЕ ТИП ВРАЖЕСКОГО ОРУЖИЯ:\n"_text});

}  // namespace duelcalc
