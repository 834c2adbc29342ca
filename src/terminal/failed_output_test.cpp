// Each of the terminal's runs on an output that fails, in either encoding, through the streams
// the program writes with: status 2, and the notice on standard error unless the reader has gone.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "limited_output.h"
#include "present/setup_link.h"
#include "setup_runs.h"
#include "terminal/batch.h"
#include "terminal/exit_status.h"
#include "terminal/explain.h"
#include "terminal/standard_stream.h"

namespace duelcalc {
namespace {

enum class Way { kDialogue, kExplain, kBatch };
constexpr const char* kWayNames[] = {"the dialogue", "--explain", "--batch"};

constexpr std::string_view kWorked =
    "v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11";

/// A run on `out`, its notices on `err`, and its status.
ExitStatus RunOn(Way way, StandardStream& out, std::ostream& err) {
  switch (way) {
    case Way::kDialogue: {
      std::istringstream in(TypedAnswers(ReadSetupLink(kWorked).setup));
      return ExitStatusOf(RunDuel(in, out.text(), err));
    }
    case Way::kExplain:
      return Explain(ReadSetupLink(kWorked).setup, out.text(), err);
    case Way::kBatch: {
      std::string setups;
      for (int i = 0; i < 1000; ++i) setups += std::string(kWorked) + "\n";
      std::istringstream in(setups);
      // As the program runs it: the answers raw, whatever the encoding.
      return static_cast<ExitStatus>(
          RunBatch(in, out.destination().raw, err, BatchOutput::kPercent));
    }
  }
  return ExitStatus::kResultShown;
}

TEST(FailedOutput, EndsEveryRunWithStatusTwoAndTellsAllButAReaderGone) {
  for (const Way way : {Way::kDialogue, Way::kExplain, Way::kBatch}) {
    for (const Encoding encoding : {Encoding::kWindows1251, Encoding::kUtf8}) {
      for (const auto failure : {LimitedOutput::kOnWrite, LimitedOutput::kOnFlush}) {
        for (const bool reader_gone : {false, true}) {
          for (const std::size_t accepted : {std::size_t{0}, std::size_t{100}}) {
            SCOPED_TRACE(
                testing::Message()
                << kWayNames[static_cast<int>(way)] << " in "
                << (encoding == Encoding::kUtf8 ? "UTF-8" : "Windows-1251")
                << (failure == LimitedOutput::kOnWrite ? ", refused" : ", failing its flush")
                << " after " << accepted << " bytes" << (reader_gone ? ", its reader gone" : ""));
            LimitedOutput target(accepted, failure, reader_gone);
            StandardStream out(target, encoding, false);
            std::ostringstream err;
            EXPECT_EQ(RunOn(way, out, err), ExitStatus::kOutputFailed);
            EXPECT_EQ(err.str(), reader_gone ? "" : std::string(kOutputFailedNotice));
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace duelcalc
