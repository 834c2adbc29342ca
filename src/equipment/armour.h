// The armour catalogue: 12 light and 8 heavy armours, chosen by type and then from the type list.
#ifndef DUELCALC_EQUIPMENT_ARMOUR_H_
#define DUELCALC_EQUIPMENT_ARMOUR_H_

#include "equipment/item.h"

namespace duelcalc {

/// Armours 1 to 20; 0 is no armour.
extern const Category kArmours;

/// The armour type menu: 1 shows the light list, 2 the heavy list, 3 means no armour.
extern const ChoiceMenu kArmourTypeMenu;

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_ARMOUR_H_
