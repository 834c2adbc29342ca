// Earrings, amulets and rings. The last entry of each menu is "none".
#ifndef DUELCALC_EQUIPMENT_JEWELLERY_H_
#define DUELCALC_EQUIPMENT_JEWELLERY_H_

#include "equipment/item.h"

namespace duelcalc {

extern const ItemMenu kEarringsMenu;
extern const Category kEarrings;
extern const ItemMenu kAmuletMenu;
extern const Category kAmulets;
extern const ItemMenu kRingMenu;
extern const Category kRings;

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_JEWELLERY_H_
