// Where a result comes from, in words, for the terminal's --explain: every addition to both
// scores, the totals, the quotient and its band, and the code of the duel. For programs the same
// facts come as JSON (present/result.h).
//
//   ОТКУДА ЭТА ВЕРОЯТНОСТЬ
//   СВОЙ БОЕЦ:
//     СЕРЬГИ: СЕРЬГИ ...                                           +6.0
//     ...
//   КОД ПОЕДИНКА: v1/...
#ifndef DUELCALC_PRESENT_BREAKDOWN_H_
#define DUELCALC_PRESENT_BREAKDOWN_H_

#include <string>

#include "evaluation/setup.h"

namespace duelcalc {

/// Appends the breakdown in Russian, in Windows-1251 with a decimal point, as the terminal's
/// dialogue words it: each side's additions from its items in order, the seven comparisons, both
/// totals, then AppendVerdict's lines, the quotient to four places and its band or the test that
/// decides without one.
void AppendBreakdown(std::string& out, const Evaluation& evaluation);

/// Appends what --explain adds after a dialogue's report on `setup`: its breakdown, and last the
/// line "КОД ПОЕДИНКА: v1/...", its SetupCode, so that a duel typed at a terminal opens on the
/// page. Nothing for a setup without a result.
void AppendExplanation(std::string& out, const DuelSetup& setup);

}  // namespace duelcalc

#endif  // DUELCALC_PRESENT_BREAKDOWN_H_
