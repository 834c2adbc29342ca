#include "duel/bonus_stage.h"

#include <array>

#include "equipment/armour.h"
#include "equipment/gear.h"
#include "equipment/jewellery.h"
#include "equipment/weapons.h"

namespace duelcalc {
namespace {

// The order of the additions fixes the last bits of the scores: the seven items in the reverse of
// their questionnaire order, then the weapon, then the armour.
constexpr std::array<ForAnswer<Category>, 9> kBonusStage = {{
    {&kEarrings, &Equipment::sergi},
    {&kAmulets, &Equipment::amylet},
    {&kRings, &Equipment::ring},
    {&kGloves, &Equipment::gloves},
    {&kBoots, &Equipment::shoes},
    {&kShields, &Equipment::shield},
    {&kHelmets, &Equipment::hat},
    {&kWeapons, &Equipment::weapon},
    {&kArmours, &Equipment::armor},
}};

}  // namespace

bool RunBonusStage(Equipment& Y, Equipment& E, double& Yres, double& Eres, Additions* log) {
  for (const ForAnswer<Category>& bonus : kBonusStage) {
    if (!ApplyBonus(*bonus.table, Side::kUser, Y.*bonus.answer, Y.weapon, Yres, log) ||
        !ApplyBonus(*bonus.table, Side::kEnemy, E.*bonus.answer, E.weapon, Eres, log)) {
      return false;
    }
  }
  return true;
}

}  // namespace duelcalc
