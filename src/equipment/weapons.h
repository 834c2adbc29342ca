// The weapon catalogue: 41 weapons in four classes, chosen by class and then from the class list.
#ifndef DUELCALC_EQUIPMENT_WEAPONS_H_
#define DUELCALC_EQUIPMENT_WEAPONS_H_

#include "equipment/item.h"

namespace duelcalc {

/// Weapons 1 to 41; 0 is no weapon.
extern const Category kWeapons;

/// The weapon class menu: answers 1 to 4 show a class list, 5 means no weapon.
extern const ChoiceMenu kWeaponClassMenu;

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_WEAPONS_H_
