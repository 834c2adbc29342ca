/*
 * Checks the command line parser with one table of argument lists and the results expected of
 * them. A single loop parses each row and compares the action, fault and reported argument with
 * the row's columns. The three plain flags have no columns: what they should be is worked out from
 * the row's own arguments.
 */
#include "terminal/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace duelcalc {
namespace {

using Action = Options::Action;
using Fault = Options::Fault;

TEST(ParseOptions, ReadsTheCommandLine) {
  // The last two members have defaults, so a row for an accepted command line can stop after the
  // encoding and still demand kNone and an empty argument.
  struct Case {
    std::vector<const char*> arguments;
    Action action;
    std::optional<Encoding> encoding;
    Fault fault = Fault::kNone;
    std::string_view argument = {};
  };
  constexpr auto kUtf8 = Encoding::kUtf8;
  constexpr auto kWindows1251 = Encoding::kWindows1251;
  // Near pairs pin down the borders between faults. A lone "--encoding" has nothing after it and
  // gives kNoEncoding, while "--encoding" followed by an empty string has a name, only an unknown
  // one, and gives kUnknownEncoding. "--changes" is a bad value, but "--changes3" matches neither
  // accepted form and is an unknown argument. "--changes=2 --best" passes the check for a search
  // and so fails for want of --batch instead.
  const Case cases[] = {
      {{}, Action::kDuel, std::nullopt},
      {{"--encoding=utf-8"}, Action::kDuel, kUtf8},
      {{"--encoding=UTF-8"}, Action::kDuel, kUtf8},
      {{"--encoding", "cp1251"}, Action::kDuel, kWindows1251},
      {{"--encoding=utf-8", "--encoding=cp1251"}, Action::kDuel, kWindows1251},
      {{"--help"}, Action::kHelp, std::nullopt},
      {{"--version", "--help"}, Action::kHelp, std::nullopt},
      {{"--version", "--encoding=utf-8"}, Action::kVersion, kUtf8},
      {{"--batch"}, Action::kBatch, std::nullopt},
      {{"--explain", "--batch", "--encoding=cp1251"}, Action::kBatch, kWindows1251},
      {{"--batch", "--version"}, Action::kVersion, std::nullopt},
      {{"--explain"}, Action::kDuel, std::nullopt},
      {{"--best", "--batch"}, Action::kBatch, std::nullopt},
      {{"--batch", "--explain", "--best"}, Action::kBatch, std::nullopt},
      {{"--best", "--help"}, Action::kHelp, std::nullopt},
      {{"--version", "--best"}, Action::kVersion, std::nullopt},

      {{"--bogus"}, Action::kUsageError, std::nullopt, Fault::kUnknownArgument, "--bogus"},
      {{"answers.txt"}, Action::kUsageError, std::nullopt, Fault::kUnknownArgument, "answers.txt"},
      {{"-h"}, Action::kUsageError, std::nullopt, Fault::kUnknownArgument, "-h"},
      {{"--helpme"}, Action::kUsageError, std::nullopt, Fault::kUnknownArgument, "--helpme"},
      {{"--encodings=utf-8"},
       Action::kUsageError,
       std::nullopt,
       Fault::kUnknownArgument,
       "--encodings=utf-8"},
      {{"--help", "-"}, Action::kUsageError, std::nullopt, Fault::kUnknownArgument, "-"},
      {{"--encoding=koi8-r"}, Action::kUsageError, std::nullopt, Fault::kUnknownEncoding, "koi8-r"},
      {{"--encoding=utf8"}, Action::kUsageError, std::nullopt, Fault::kUnknownEncoding, "utf8"},
      {{"--encoding="}, Action::kUsageError, std::nullopt, Fault::kUnknownEncoding, ""},
      {{"--encoding"}, Action::kUsageError, std::nullopt, Fault::kNoEncoding, "--encoding"},
      {{"--encoding", ""}, Action::kUsageError, std::nullopt, Fault::kUnknownEncoding, ""},
      {{"--x", "--y"}, Action::kUsageError, std::nullopt, Fault::kUnknownArgument, "--x"},
      {{"--batch=1"}, Action::kUsageError, std::nullopt, Fault::kUnknownArgument, "--batch=1"},
      {{"--best"}, Action::kUsageError, std::nullopt, Fault::kBestWithoutBatch, "--best"},
      {{"--explain", "--best", "--encoding=utf-8"},
       Action::kUsageError,
       std::nullopt,
       Fault::kBestWithoutBatch,
       "--best"},
      {{"--batch", "--safest", "--changes=0"}, Action::kBatch, std::nullopt},
      {{"--changes=9", "--best", "--batch"}, Action::kBatch, std::nullopt},
      {{"--changes=3", "--help"}, Action::kHelp, std::nullopt},
      {{"--safest"}, Action::kUsageError, std::nullopt, Fault::kSafestWithoutBatch, "--safest"},
      {{"--batch", "--best", "--safest"},
       Action::kUsageError,
       std::nullopt,
       Fault::kBestWithSafest,
       "--safest"},
      {{"--best", "--safest"},
       Action::kUsageError,
       std::nullopt,
       Fault::kBestWithSafest,
       "--safest"},
      {{"--batch", "--changes=2"},
       Action::kUsageError,
       std::nullopt,
       Fault::kChangesWithoutSearch,
       "--changes"},
      {{"--changes=2", "--best"},
       Action::kUsageError,
       std::nullopt,
       Fault::kBestWithoutBatch,
       "--best"},
      {{"--batch", "--best", "--changes=2", "--changes=2"},
       Action::kUsageError,
       std::nullopt,
       Fault::kChangesTwice,
       "--changes=2"},
      {{"--batch", "--best", "--changes=10"},
       Action::kUsageError,
       std::nullopt,
       Fault::kBadChanges,
       "--changes=10"},
      {{"--changes=-1"}, Action::kUsageError, std::nullopt, Fault::kBadChanges, "--changes=-1"},
      {{"--changes="}, Action::kUsageError, std::nullopt, Fault::kBadChanges, "--changes="},
      {{"--changes"}, Action::kUsageError, std::nullopt, Fault::kBadChanges, "--changes"},
      {{"--changes=x"}, Action::kUsageError, std::nullopt, Fault::kBadChanges, "--changes=x"},
      {{"--changes3"}, Action::kUsageError, std::nullopt, Fault::kUnknownArgument, "--changes3"},
      // An argument that makes no sense in itself goes first.
      {{"--best", "--bogus"},
       Action::kUsageError,
       std::nullopt,
       Fault::kUnknownArgument,
       "--bogus"},
  };
  for (const Case& c : cases) {
    // All rows share the same expectations below, so a failure has to print the arguments to show
    // which row it came from.
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const Options options = ParseOptions(c.arguments);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.fault, c.fault);
    EXPECT_EQ(options.argument, c.argument);
    // The string_view makes count compare text; two const char pointers would be compared by
    // address. The flags are expected in fault rows too, which works because the parser keeps what
    // it read before the fault. A new row must therefore not put one of these flags after an
    // argument that stops the loop: for "--bogus --best" this would expect best to be true, though
    // the parser never reached it.
    EXPECT_EQ(options.explain, std::ranges::count(c.arguments, std::string_view("--explain")) > 0);
    EXPECT_EQ(options.best, std::ranges::count(c.arguments, std::string_view("--best")) > 0);
    EXPECT_EQ(options.safest, std::ranges::count(c.arguments, std::string_view("--safest")) > 0);
    // A fault found after the loop leaves an encoding already stored: "--explain --best
    // --encoding=utf-8" ends with kUtf8 set, while its row says nullopt. The encoding is therefore
    // compared only where the command line is accepted.
    if (c.action != Action::kUsageError) {
      EXPECT_EQ(options.encoding, c.encoding);
    }
  }
}

}  // namespace
}  // namespace duelcalc
