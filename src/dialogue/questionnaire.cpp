/*
 * Ties each equipment menu to the Equipment member its answer belongs to, in the order of asking.
 */
#include "dialogue/questionnaire.h"

#include "equipment/armour.h"
#include "equipment/gear.h"
#include "equipment/jewellery.h"
#include "equipment/weapons.h"

namespace duelcalc {

// constinit demands a compile-time value, so code that runs before main already finds the table
// filled.
constinit const std::array<ForAnswer<ChoiceMenu>, 2> kChoiceQuestions = {{
    {&kWeaponClassMenu, &Equipment::weapon},
    {&kArmourTypeMenu, &Equipment::armor},
}};

// The bonus stage adds these seven in reverse, but from its own table.
constinit const std::array<ForAnswer<ItemMenu>, 7> kItemQuestions = {{
    {&kHelmetMenu, &Equipment::hat},
    {&kShieldMenu, &Equipment::shield},
    {&kBootsMenu, &Equipment::shoes},
    {&kGlovesMenu, &Equipment::gloves},
    {&kRingMenu, &Equipment::ring},
    {&kAmuletMenu, &Equipment::amylet},
    {&kEarringsMenu, &Equipment::sergi},
}};

}  // namespace duelcalc
