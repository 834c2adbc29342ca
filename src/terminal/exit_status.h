// The process's exit status: how a run of the dialogue ended (dialogue/dialogue.h), and the ends
// of the terminal's other runs, as the process reports them.
#ifndef DUELCALC_TERMINAL_EXIT_STATUS_H_
#define DUELCALC_TERMINAL_EXIT_STATUS_H_

#include "dialogue/dialogue.h"

namespace duelcalc {

/// The exit statuses of the dialogue, --explain and the batch.
enum class ExitStatus : int {
  kResultShown = 0,
  kInputEnded = 1,    ///< input ended before the result, or could not be read
  kOutputFailed = 2,  ///< the output could not be written
};

/// The exit status of a run that ended so.
constexpr ExitStatus ExitStatusOf(RunEnd end) {
  switch (end) {
    case RunEnd::kResultShown:
      return ExitStatus::kResultShown;
    case RunEnd::kInputEnded:
    case RunEnd::kInputUnreadable:
      return ExitStatus::kInputEnded;
    case RunEnd::kOutputFailed:
      break;
  }
  return ExitStatus::kOutputFailed;
}

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_EXIT_STATUS_H_
