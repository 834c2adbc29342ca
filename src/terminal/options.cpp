/*
 * Builds one Options value in two stages. A loop reads the arguments from left to right, notes the
 * flags and returns at the first argument it can't accept. The checks after the loop then choose
 * the action from the flags, so these may come in any order. Faults leave through one lambda that
 * fills in the action, fault and argument together. The argument is kept as a view, so the
 * caller's strings must outlive the result.
 */
#include "terminal/options.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace duelcalc {
namespace {

struct EncodingName {
  std::string_view name;
  Encoding encoding;
};

constexpr std::array<EncodingName, 2> kEncodings = {{
    {"cp1251", Encoding::kWindows1251},
    {"utf-8", Encoding::kUtf8},
}};

constexpr std::string_view kEncodingOption = "--encoding";
constexpr std::string_view kChangesOption = "--changes";

// Takes unsigned char because std::tolower is undefined for negative values other than EOF, which
// bytes above 127 can be as plain char. Texts of different lengths never match, so "utf8" is not
// "utf-8".
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<Encoding> EncodingNamed(std::string_view name) {
  for (const EncodingName& known : kEncodings) {
    if (SameIgnoringCase(name, known.name)) return known.encoding;
  }
  return std::nullopt;
}

}  // namespace

Options ParseOptions(std::span<const char* const> arguments) {
  Options options;
  bool help = false;
  bool version = false;
  bool batch = false;
  // Returns a copy of the options, in which the flags read before the fault stay set.
  const auto fail = [&options](Options::Fault fault, std::string_view argument) {
    options.action = Options::Action::kUsageError;
    options.fault = fault;
    options.argument = argument;
    return options;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--batch") {
      batch = true;
    } else if (argument == "--explain") {
      options.explain = true;
    } else if (argument == "--best") {
      options.best = true;
    } else if (argument == "--safest") {
      options.safest = true;
    } else if (argument == kChangesOption || argument.starts_with("--changes=")) {
      // A bare "--changes" has 9 characters, and substr(10) would throw; the minimum makes it
      // substr(9), an empty value that the next check rejects.
      const std::string_view value =
          argument.substr(std::min(argument.size(), kChangesOption.size() + 1));
      if (value.size() != 1 || value[0] < '0' || value[0] > '9') {
        return fail(Options::Fault::kBadChanges, argument);
      }
      if (options.changes) return fail(Options::Fault::kChangesTwice, argument);
      options.changes = value[0] - '0';
    } else if (argument.starts_with(kEncodingOption)) {
      std::string_view value = argument.substr(kEncodingOption.size());
      if (value.empty()) {
        if (i + 1 == arguments.size()) return fail(Options::Fault::kNoEncoding, argument);
        // Moves the index on, so the loop does not read the name as an argument too. Whatever
        // follows is taken as the name, even "--help".
        value = arguments[++i];  // --encoding utf-8
      } else if (value.starts_with('=')) {
        value.remove_prefix(1);  // --encoding=utf-8
      } else {
        return fail(Options::Fault::kUnknownArgument, argument);  // --encodingx
      }
      options.encoding = EncodingNamed(value);
      if (!options.encoding) return fail(Options::Fault::kUnknownEncoding, value);
    } else {
      return fail(Options::Fault::kUnknownArgument, argument);
    }
  }
  // Help and version come first and so skip the combination checks: "--best --help" shows the
  // help.
  if (help) {
    options.action = Options::Action::kHelp;
  } else if (version) {
    options.action = Options::Action::kVersion;
  } else if (options.best && options.safest) {
    return fail(Options::Fault::kBestWithSafest, "--safest");
  } else if (options.changes && !options.best && !options.safest) {
    return fail(Options::Fault::kChangesWithoutSearch, "--changes");
  } else if (batch) {
    // Past this branch there is no --batch, so a search flag alone is a fault, and with neither
    // the action keeps its default, kDuel.
    options.action = Options::Action::kBatch;
  } else if (options.best) {
    return fail(Options::Fault::kBestWithoutBatch, "--best");
  } else if (options.safest) {
    return fail(Options::Fault::kSafestWithoutBatch, "--safest");
  }
  return options;
}

}  // namespace duelcalc
