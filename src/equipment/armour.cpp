#include "equipment/armour.h"

#include <array>

#include "equipment/menu_of.h"

namespace duelcalc {
namespace {

constexpr std::size_t kLightCount = 12;

// Both lists of a side share one header, which ends in a blank.
constexpr Headers kListHeader = {"ВЫБЕРЕТЕ СВОЮ БРОНЮ: \n"_text,
                                 "ВЫБЕРЕТЕ ВРАЖЕСКУЮ БРОНЮ: \n"_text};
constexpr ItemMenu kLight = MenuOf<kArmourItems, 0, kLightCount>(kListHeader);
constexpr ItemMenu kHeavy = MenuOf<kArmourItems, kLightCount>(kListHeader);

constexpr std::array<Choice, 3> kTypeChoices = {{
    {"1-\tЛЕГКАЯ БРОНЯ.\n"_text, &kLight},
    {"2-\tТЯЖЕЛАЯ БРОНЯ.\n"_text, &kHeavy},
    {"3-\tБЕЗ БРОНИ.\n"_text, nullptr},
}};

}  // namespace

constinit const ChoiceMenu kArmourTypeMenu = MenuOf<kTypeChoices>(
    {"ВЫБЕРЕТЕ ТИП СВОЕЙ БРОНИ:\n"_text, "ВЫБЕРЕТЕ ТИП ВРАЖЕСКОЙ БРОНИ:\n"_text});

}  // namespace duelcalc
