// The equipment questionnaire, in its fixed order; each entry is asked for the user, then for the
// enemy.
#ifndef DUELCALC_DIALOGUE_QUESTIONNAIRE_H_
#define DUELCALC_DIALOGUE_QUESTIONNAIRE_H_

#include <array>

#include "equipment/item.h"

namespace duelcalc {

/// The weapon and the armour, chosen in two steps and asked first.
extern const std::array<ForAnswer<ChoiceMenu>, 2> kChoiceQuestions;

/// The other items, a menu each.
extern const std::array<ForAnswer<ItemMenu>, 7> kItemQuestions;

}  // namespace duelcalc

#endif  // DUELCALC_DIALOGUE_QUESTIONNAIRE_H_
