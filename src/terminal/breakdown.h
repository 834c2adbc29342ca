// Where a result comes from, for --explain: every addition to both scores, the totals, the
// quotient and its band. The same facts are written two ways: as text in the dialogue's words
// after its report, and as one JSON object a line for programs.
#ifndef DUELCALC_TERMINAL_BREAKDOWN_H_
#define DUELCALC_TERMINAL_BREAKDOWN_H_

#include <cstddef>
#include <iosfwd>
#include <string>

#include "base/additions.h"
#include "base/text.h"
#include "dialogue/duel.h"
#include "duel/setup.h"

namespace duelcalc {

/// What an addition is called: the item's own name, "МЕЧ КРАСОТЫ", or the comparison's, "СИЛА".
Text AdditionName(const Addition& addition);

/// Whether an addition comes from an item rather than from a comparison.
constexpr bool FromItem(const Addition& addition) {
  return addition.source < Source::kStrength;
}

/// Writes the breakdown in Russian, in Windows-1251 with a decimal point: each side's additions
/// from its items in order, the seven comparisons, both totals, the quotient to four places and
/// its band, or the test that decides without one.
void WriteBreakdown(std::ostream& out, const Evaluation& evaluation);

/// The breakdown of the setup a dialogue showed its result for, written after the report and
/// flushed. Returns the status of the run: when output cannot be written, the dialogue's notice
/// goes to `err`.
ExitStatus Explain(const DuelSetup& answered, std::ostream& out, std::ostream& err);

/// Appends the breakdown as one JSON object in UTF-8, without a line end:
///
///   {"probability":52,"decision":"quotient","quotient":1.253012...,
///    "band":{"lower":1.2,"upper":1.4,"own_percent":true},
///    "user":{"items":45.8,"score":51.5,"additions":[{"source":"СЕРЬГИ","name":"...",
///    "amount":6},...]},"enemy":{...}}
///
/// Every number reads back to the same double. "quotient" and "band" are null where a test
/// decides without a quotient, and "upper" where the band has no upper limit.
void AppendBreakdownJson(std::string& json, const Evaluation& evaluation);

/// The room a number written by WriteNumber may take.
inline constexpr std::size_t kNumberRoom = 32;

/// Writes a number at `first`, which has kNumberRoom bytes, in the shortest form that reads back
/// to the same double: 52, 1.2, 0.1. Returns where it ends.
char* WriteNumber(char* first, double number);

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_BREAKDOWN_H_
