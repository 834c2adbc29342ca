/*
 * Builds the four gear menus from the item tables in gear.h, giving each one header for the user's
 * choice and one for the enemy's.
 */
#include "equipment/gear.h"

#include "equipment/menu_of.h"

namespace duelcalc {

constinit const ItemMenu kGlovesMenu =
    MenuOf<kGloveItems>({"ВЫБЕРЕТЕ СВОИ ПЕРЧАТКИ:\n"_text, "ВЫБЕРЕТЕ ВРАЖЕСКИЕ ПЕРЧАТКИ:\n"_text});

// Both boots headers end in a blank.
constinit const ItemMenu kBootsMenu =
    MenuOf<kBootItems>({"ВЫБЕРИТЕ СВОИ САПОГИ: \n"_text, "ВЫБЕРИТЕ ВРАЖЕСКИЕ САПОГИ: \n"_text});

// Built from the table that kShields scores, so menu and bonuses stay in step.
constinit const ItemMenu kShieldMenu =
    MenuOf<kShieldItems>({"ВЫБЕРЕТЕ СВОЙ ЩИТ:\n"_text, "ВЫБЕРЕТЕ ВРАЖЕСКИЙ ЩИТ:\n"_text});

constinit const ItemMenu kHelmetMenu =
    MenuOf<kHelmetItems>({"ВЫБЕРЕТЕ СВОЙ ШЛЕМ:\n"_text, "ВЫБЕРЕТЕ ВРАЖЕСКИЙ ШЛЕМ:\n"_text});

}  // namespace duelcalc
