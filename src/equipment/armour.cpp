#include "equipment/armour.h"

#include <array>

#include "equipment/menu_of.h"

namespace duelcalc {
namespace {

constexpr std::size_t kLightCount = 12;

// Item n is row n - 1. Armour 12 alone is worth less to the enemy than to the user.
constexpr std::array<Item, 20> kItems = {{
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

// Both lists of a side share one header, which ends in a blank.
constexpr Headers kListHeader = {"ВЫБЕРЕТЕ СВОЮ БРОНЮ: \n"_text,
                                 "ВЫБЕРЕТЕ ВРАЖЕСКУЮ БРОНЮ: \n"_text};
constexpr ItemMenu kLight = MenuOf<kItems, 0, kLightCount>(kListHeader);
constexpr ItemMenu kHeavy = MenuOf<kItems, kLightCount>(kListHeader);

constexpr std::array<Choice, 3> kTypeChoices = {{
    {"1-\tЛЕГКАЯ БРОНЯ.\n"_text, &kLight},
    {"2-\tТЯЖЕЛАЯ БРОНЯ.\n"_text, &kHeavy},
    {"3-\tБЕЗ БРОНИ.\n"_text, nullptr},
}};

}  // namespace

constinit const Category kArmours = {kItems, NoItem::kZero, Source::kArmour};

constinit const ChoiceMenu kArmourTypeMenu = MenuOf<kTypeChoices>(
    {"ВЫБЕРЕТЕ ТИП СВОЕЙ БРОНИ:\n"_text, "ВЫБЕРЕТЕ ТИП ВРАЖЕСКОЙ БРОНИ:\n"_text});

}  // namespace duelcalc
