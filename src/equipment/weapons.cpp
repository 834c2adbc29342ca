#include "equipment/weapons.h"

#include <array>

#include "equipment/menu_of.h"

namespace duelcalc {
namespace {

static_assert(ClassRange(Wielding::kAxe).last == static_cast<std::int16_t>(kWeaponItems.size()));

/// The list of one class shows the catalogue rows of the class's weapon numbers.
template <Wielding kClass>
constexpr ItemMenu ClassList(Headers header) {
  constexpr WeaponRange kRange = ClassRange(kClass);
  return MenuOf<kWeaponItems, static_cast<std::size_t>(kRange.first - 1),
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

constinit const ChoiceMenu kWeaponClassMenu = MenuOf<kClassChoices>(
    {"ВЫБЕРЕТЕ ТИП СВОЕГО ОРУЖИЯ:\n"_text, "ВЫБЕРЕТЕ ТИП ВРАЖЕСКОГО ОРУЖИЯ:\n"_text});

}  // namespace duelcalc
