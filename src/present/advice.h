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

/// The plan's best set, strongest answer and distances to the next bands, the way up, the safest
/// set, what the set worn now holds at worst and the values that would help, or null where the
/// setup has no result (no plan):
///
///   {"best":{"text":"Лучший комплект: 56% (поменять 5 вещей)","setup":{...},"probability":56,
///     "count":5,"count_text":"поменять 5 вещей","changes":[{"field":6,"from":17,"to":28,
///     "text":"ОРУЖИЕ: МЕЧ КРАСОТЫ → МОЛОТ ОПРАВДАНИЯ"},...]},
///    "answer":{"text":"Сильнейший ответ противника: 35% (поменять 7 вещей)","setup":{...},...},
///    "distance":"до 54%: ещё 6,1 очка; до 50%: при потере 2,2 очка",
///    "way_up":[{"text":"2 вещи: 54%","setup":{...},"probability":54,"count":2,...},
///              {"text":"5 вещей: 56%",...}],
///    "safest":{"text":"Надёжный комплект: не меньше 50% против любых вещей противника (поменять 6
///      вещей)","worst":50,"setup":{...},"probability":56,"count":6,...},
///    "worst_now":{"probability":35,"text":"Надетый комплект: не меньше 35% против любых вещей
///      противника"},
///    "helpful":{"values":[{"field":4,"value":13,"now":11,"probability":52,
///      "text":"ПОБЕДЫ 13 (сейчас 11): 52%"}],"none":null}}
///
/// A set's "setup" is the setup with it on (page_json.h: WriteSetup; the user's items taken off
/// stay owned), null where it is already on: "Лучший комплект уже надет". Each set also has its
/// probability against the enemy's items as given, its count of changes and the count in words
/// ("" for none), and its changes from the setup as it is, one a field in the setup's order, with
/// the entry's numbers before and after. A set of some changes only is scored as any setup is: the
/// setup with those fields set to their "to" numbers, evaluated (present/result.h).
/// The distances are the user's final score's (plan/plan.h: DistancesToBands), with a first change
/// that goes against the way before the way's own: "при росте на 0,1 очка: 1%, до 29%: ещё 19,8
/// очка; терять нечего". "way_up" holds the sets of at most K changes, K from 1 to 9, whose
/// probability is higher than every smaller K's, each labelled by its own count. "safest" is
/// FindSafestSet's, "worst" its lowest probability against any of the enemy's items;
/// "worst_now" is that of the set worn now, the strongest answer's. "helpful" lists the user's
/// values in the setup's order whose least rise helps (FindHelpfulValues), and where none does,
/// "none" says so ("Рост одного значения не поднимает 52%"), else null.
void WritePlan(JsonWriter& json, const DuelSetup& setup, const std::optional<Plan>& plan);

/// For each side and item field, what each entry would do in the setup's place, all else
/// unchanged, as the plan has it, or null where the setup has no result (no plan):
///
///   {"user":[{"field":6,"options":[{"number":0,"figures":"35% −12,3","star":false},...]},...],
///    "enemy":[...]}
///
/// "figures" are the user's probability with the entry and the change to its side's final score
/// (AppendScoreChange). "star" marks, on the user's lists, the best set's entry (the worn entry
/// where the best set keeps it), so that the stars and the set agree.
void WriteOptionFigures(JsonWriter& json, const std::optional<Plan>& plan);

/// Appends, in UTF-8, a change of a score as the page shows it, to 1 decimal: "+1,5", "−8,5", and
/// "±0" for one that rounds to none.
void AppendScoreChange(std::string& out, double change);

}  // namespace duelcalc

#endif  // DUELCALC_PRESENT_ADVICE_H_
