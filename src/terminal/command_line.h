// What the program says to a command line other than the bare dialogue: --help, --version, and
// one that makes no sense.
#ifndef DUELCALC_TERMINAL_COMMAND_LINE_H_
#define DUELCALC_TERMINAL_COMMAND_LINE_H_

#include <iosfwd>

#include "terminal/options.h"

namespace duelcalc {

/// Where one standard stream's texts go: `text` takes the program's own texts (in Windows-1251,
/// converted on the way if the reader needs it), `raw` bytes to pass on as they are, and `system`
/// the texts that came from the system, such as an argument or a path, in the system's encoding
/// (converted on the way if the reader needs it). All reach the same stream in the order written.
struct Destination {
  std::ostream& text;
  std::ostream& raw;
  std::ostream& system;
};

/// Answers an action other than the dialogue: the usage or the version on `out` and status 0, or
/// one line on `err` naming the faulty argument and kUsageError. When output cannot be written,
/// ends as a dialogue whose output fails does (OutputFailed).
int AnswerCommandLine(const Options& options, Destination out, Destination err);

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_COMMAND_LINE_H_
