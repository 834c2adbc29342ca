// --explain: the breakdown of the dialogue's result (present/breakdown.h) on the terminal's
// output, after the dialogue's report.
#ifndef DUELCALC_TERMINAL_EXPLAIN_H_
#define DUELCALC_TERMINAL_EXPLAIN_H_

#include <iosfwd>

#include "evaluation/setup.h"
#include "terminal/exit_status.h"

namespace duelcalc {

/// Writes the explanation of the setup a dialogue showed its result for to `out`, then flushes
/// it. Returns the status of the run: when output cannot be written, it ends as the dialogue
/// does (OutputFailed), its notice on `err`.
ExitStatus Explain(const DuelSetup& answered, std::ostream& out, std::ostream& err);

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_EXPLAIN_H_
