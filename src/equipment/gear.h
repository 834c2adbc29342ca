// Gloves, boots, shields and helmets. The last entry of each menu is "none".
#ifndef DUELCALC_EQUIPMENT_GEAR_H_
#define DUELCALC_EQUIPMENT_GEAR_H_

#include "equipment/item.h"

namespace duelcalc {

extern const ItemMenu kGlovesMenu;
extern const Category kGloves;
extern const ItemMenu kBootsMenu;
extern const Category kBoots;
extern const ItemMenu kShieldMenu;
extern const Category kShields;
extern const ItemMenu kHelmetMenu;
extern const Category kHelmets;

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_GEAR_H_
