// Where a result comes from, for --explain: every addition to both scores, the totals, the
// quotient and its band, as text in the dialogue's words after its report. For programs the same
// facts come as JSON (present/result.h).
#ifndef DUELCALC_TERMINAL_BREAKDOWN_H_
#define DUELCALC_TERMINAL_BREAKDOWN_H_

#include <iosfwd>

#include "dialogue/dialogue.h"
#include "evaluation/setup.h"

namespace duelcalc {

/// Writes the breakdown in Russian, in Windows-1251 with a decimal point: each side's additions
/// from its items in order, the seven comparisons, both totals, the quotient to four places and
/// its band, or the test that decides without one.
void WriteBreakdown(std::ostream& out, const Evaluation& evaluation);

/// The breakdown of the setup a dialogue showed its result for, written after the report, and
/// last the line "КОД ПОЕДИНКА: v1/...", its SetupCode; then flushed. Returns the status of the
/// run: when output cannot be written, the dialogue's notice goes to `err`.
ExitStatus Explain(const DuelSetup& answered, std::ostream& out, std::ostream& err);

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_BREAKDOWN_H_
