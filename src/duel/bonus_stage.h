// The bonus stage: the equipment answers of a pass judged and scored, in a fixed order.
#ifndef DUELCALC_DUEL_BONUS_STAGE_H_
#define DUELCALC_DUEL_BONUS_STAGE_H_

#include "equipment/item.h"

namespace duelcalc {

/// Applies the bonus of every category, the user's (Y, into Yres) before the enemy's (E, into
/// Eres) in each, one addition at a time. Returns false at the first answer that names no entry;
/// the bonuses after it are not applied. Each addition is also entered in `log`, when there is one.
[[nodiscard]] bool RunBonusStage(Equipment& Y, Equipment& E, double& Yres, double& Eres,
                                 Additions* log = nullptr);

}  // namespace duelcalc

#endif  // DUELCALC_DUEL_BONUS_STAGE_H_
