// The command line: with no arguments the program is the dialogue.
//
//   duelcalc                     the dialogue
//   duelcalc --encoding=utf-8    the dialogue in UTF-8, wherever it goes
//   duelcalc --explain           the dialogue, and after its result where the result comes from
//   duelcalc --batch [--explain] one setup a line of input, one result a line of output
//   duelcalc --batch --best      the same, of each setup with the user's best set on
//   duelcalc --batch --safest    the same, of each setup with the user's safest set on
//   ... --changes=K              with --best or --safest: a set of at most K changes, 0 to 9
//   duelcalc --help | --version
#ifndef DUELCALC_TERMINAL_OPTIONS_H_
#define DUELCALC_TERMINAL_OPTIONS_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "terminal/encoding.h"

namespace duelcalc {

/// The exit status of a command line that makes no sense (sysexits.h's EX_USAGE).
inline constexpr int kUsageError = 64;

struct Options {
  enum class Action : std::uint8_t { kDuel, kBatch, kHelp, kVersion, kUsageError };
  enum class Fault : std::uint8_t {
    kNone,
    kUnknownArgument,
    kUnknownEncoding,
    kNoEncoding,
    kBestWithoutBatch,      ///< --best, which only a batch takes
    kSafestWithoutBatch,    ///< --safest, likewise
    kBestWithSafest,        ///< both searches at once
    kChangesWithoutSearch,  ///< --changes, which only --best and --safest take
    kBadChanges,            ///< --changes with anything but "=" and one digit
    kChangesTwice,
  };

  Action action = Action::kDuel;
  std::optional<Encoding> encoding;  ///< set by --encoding; otherwise the terminal decides
  bool explain = false;              ///< --explain: the reason for each result too
  bool best = false;                 ///< --best: the batch's setups with the user's best set on
  bool safest = false;               ///< --safest: with the user's safest set on
  std::optional<int> changes;        ///< --changes=K: at most K changes
  Fault fault = Fault::kNone;        ///< why the command line makes no sense
  std::string_view argument;         ///< the argument at fault, or the encoding name
};

/// Reads the arguments after the program's name. The first argument that makes no sense decides;
/// otherwise --help goes before --version, which goes before --batch, and the last --encoding
/// counts. Unless --help or --version is given, --best or --safest without --batch, both of
/// them, and --changes without either make no sense; --changes takes one digit, once.
Options ParseOptions(std::span<const char* const> arguments);

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_OPTIONS_H_
