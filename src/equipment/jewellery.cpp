#include "equipment/jewellery.h"

#include "equipment/menu_of.h"

namespace duelcalc {
// The enemy's earrings header is written as it always has been, "DHF;TCRBT" included.
constinit const ItemMenu kEarringsMenu =
    MenuOf<kEarringItems>({"ВЫБЕРИТЕ СВОИ СЕРЬГИ:\n"_text, "ВЫБЕРИТЕ DHF;TCRBT СЕРЬГИ:\n"_text});

constinit const ItemMenu kAmuletMenu =
    MenuOf<kAmuletItems>({"ВЫБЕРИТЕ СВОЙ АМУЛЕТ:\n"_text, "ВЫБЕРИТЕ ВРАЖЕСКИЙ АМУЛЕТ:\n"_text});

constinit const ItemMenu kRingMenu =
    MenuOf<kRingItems>({"ВЫБЕРИТЕ СВОЕ КОЛЬЦО:\n"_text, "ВЫБЕРИТЕ ВРАЖЕСКОЕ КОЛЬЦО:\n"_text});

}  // namespace duelcalc
