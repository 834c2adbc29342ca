// A result presented: in words, for --explain's text and for the web page, and as JSON, for
// programs and for the page's script.
//
//   ОТНОШЕНИЕ ОЧКОВ 51.5 / 41.1 = 1.2530: БОЛЬШЕ 1.2 И НЕ БОЛЬШЕ 1.4, ЭТО 52%.
//   Отношение очков 51,5 / 41,1 = 1,2530. Оно в полосе больше 1,2, до 1,4 включительно: 52%.
//   {"probability":52,"decision":"quotient","quotient":1.253041386604309,...}
#ifndef DUELCALC_PRESENT_RESULT_H_
#define DUELCALC_PRESENT_RESULT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "evaluation/additions.h"
#include "evaluation/setup.h"
#include "text/text.h"

namespace duelcalc {

/// Whose words: the terminal's, in capitals with a decimal point, or the page's, in sentences
/// with a decimal comma.
enum class Wording : std::uint8_t { kTerminal, kPage };

/// Appends, in Windows-1251, what settled the probability: the test that needs no quotient, or the
/// quotient and its band; then the percentage, and a word on a band without a percentage of its
/// own. The terminal's ends each of its lines with a line end; the page's is one paragraph.
void AppendVerdict(std::string& out, const Evaluation& evaluation, Wording wording);

/// Appends a score, or with `sign` an addition to one, to 1 decimal: "45.8", "+6,0".
void AppendAmount(std::string& out, double amount, Wording wording, bool sign);

/// What an addition is called: the item's own name, "МЕЧ КРАСОТЫ", or the comparison's, "СИЛА".
Text AdditionName(const Addition& addition);

/// Appends the breakdown as one JSON object in UTF-8, without a line end, and last the `code` of
/// the setup it is of (SetupCode's):
///
///   {"probability":52,"decision":"quotient","quotient":1.253041386604309,
///    "band":{"lower":1.2,"upper":1.4,"own_percent":true},
///    "user":{"items":45.8,"score":51.5,"additions":[{"source":"СЕРЬГИ","name":"...",
///    "amount":6},...]},"enemy":{...},"code":"v1/..."}
///
/// "decision" is one of "equal_scores", "no_enemy_score", "no_user_score" and "quotient". Every
/// number reads back to the same double. "quotient" and "band" are null where a test decides
/// without a quotient, and "upper" where the band has no upper limit.
void AppendBreakdownJson(std::string& json, const Evaluation& evaluation, std::string_view code);

/// Appends the probability alone, in whole percent: "52".
void AppendProbability(std::string& out, const Evaluation& evaluation);

/// Appends a setup's result as the page shows it, or null where an answer names no entry of its
/// menu. It is the breakdown's object with more keys:
///   "band" says which limits it holds: "lower_included", "upper_included";
///   each addition has the "index" of its source among the Source values, and its amount
///   "shown" as the page shows it ("+6,0");
///   each side has its "shown" totals: {"items":"45,8","score":"51,5"};
///   "verdict" is AppendVerdict's paragraph for the page, and "code" the setup's SetupCode.
void AppendPageResultJson(std::string& json, const DuelSetup& setup);

}  // namespace duelcalc

#endif  // DUELCALC_PRESENT_RESULT_H_
