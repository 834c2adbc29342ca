// The command line: with no arguments the program is the dialogue.
//
//   duelcalc                     the dialogue
//   duelcalc --encoding=utf-8    the dialogue in UTF-8, wherever it goes
//   duelcalc --explain           the dialogue, and after its result where the result comes from
//   duelcalc --batch [--explain] one setup a line of input, one result a line of output
//   duelcalc --batch --best      the same, of each setup with the user's best set on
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
    kBestWithoutBatch,  ///< --best, which only a batch takes
  };

  Action action = Action::kDuel;
  std::optional<Encoding> encoding;  ///< set by --encoding; otherwise the terminal decides
  bool explain = false;              ///< --explain: the reason for each result too
  bool best = false;                 ///< --best: the batch's setups with the user's best set on
  Fault fault = Fault::kNone;        ///< why the command line makes no sense
  std::string_view argument;         ///< the argument at fault, or the encoding name
};

/// Reads the arguments after the program's name. The first argument that makes no sense decides;
/// otherwise --help goes before --version, which goes before --batch, and the last --encoding
/// counts. --best without --batch makes no sense, unless --help or --version is given.
Options ParseOptions(std::span<const char* const> arguments);

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_OPTIONS_H_
