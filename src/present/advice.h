// What the page's planner offers beside a result, in the page's words, as JSON: the user's best
// set, the enemy's strongest answer, how far the next bands are, and what each entry of each list
// would do in its place.
#ifndef DUELCALC_PRESENT_ADVICE_H_
#define DUELCALC_PRESENT_ADVICE_H_

#include <optional>
#include <string>

#include "evaluation/setup.h"
#include "plan/plan.h"
#include "present/json.h"

namespace duelcalc {

/// The plan's best set, strongest answer and distances to the next bands, or null where the
/// setup has no result (no plan):
///
///   {"best":{"text":"Лучший комплект: 56% (поменять 5 вещей)","setup":{...}},
///    "answer":{"text":"Сильнейший ответ противника: 35% (поменять 7 вещей)","setup":{...}},
///    "distance":"до 54%: ещё 6,1 очка; до 50%: при потере 2,2 очка"}
///
/// A set's "setup" is the setup with it on (page_json.h: WriteSetup), null where it is already
/// on: "Лучший комплект уже надет". The distances are the user's final score's (plan/plan.h:
/// DistancesToBands).
void WritePlan(JsonWriter& json, const DuelSetup& setup, const std::optional<Plan>& plan);

/// For each side and item field, what each entry would do in the setup's place, all else
/// unchanged, as the plan has it, or null where the setup has no result (no plan):
///
///   {"user":[{"field":6,"options":[{"number":0,"figures":"35% −12,3","star":false},...]},...],
///    "enemy":[...]}
///
/// "figures" are the user's probability with the entry and the change to its side's final score
/// (AppendScoreChange). "star" marks, on the user's lists, each entry that ties for the highest
/// probability and, of those, for the highest change as shown; a list where every entry shows the
/// same figures has none.
void WriteOptionFigures(JsonWriter& json, const std::optional<Plan>& plan);

/// Appends, in UTF-8, a change of a score as the page shows it, to 1 decimal: "+1,5", "−8,5", and
/// "±0" for one that rounds to none. Returns the change in tenths, as shown.
long long AppendScoreChange(std::string& out, double change);

}  // namespace duelcalc

#endif  // DUELCALC_PRESENT_ADVICE_H_
