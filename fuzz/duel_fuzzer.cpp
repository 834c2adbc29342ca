// libFuzzer target: whole runs of the dialogue on arbitrary input bytes.
//
// Each input is run twice. The first run writes to memory and must end as a run can end with a
// working output: with the result and no notice, or with the end of input and its notice. The
// second run gets an output that fails part way, at a point picked from the input, and must end
// with status 2 and the output notice.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "base/text.h"
#include "dialogue/duel.h"
#include "limited_output.h"

namespace duelcalc {
namespace {

constexpr Text kLastLine = " 2003 *****************************************\n"_text;

/// Stops the run as a crash, which the fuzzer reports with the input.
void Require(bool condition) {
  if (!condition) std::abort();
}

void RunTwice(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const ExitStatus status = RunDuel(in, out, err);
  const std::string dialogue = out.str();
  if (status == ExitStatus::kResultShown) {
    Require(dialogue.ends_with(kLastLine) && err.str().empty());
  } else {
    Require(status == ExitStatus::kInputEnded);
    Require(dialogue.ends_with('\n') && err.str() == kInputEndedNotice);
  }

  // The first byte picks how much of the dialogue gets through, the length how it fails.
  const std::size_t accepted = size == 0 ? 0 : dialogue.size() * data[0] / 256;
  const auto failure = size % 2 == 0 ? LimitedOutput::kOnWrite : LimitedOutput::kOnFlush;
  std::istringstream again(input);
  LimitedOutput limited(accepted, failure);
  std::ostream failing(&limited);
  std::ostringstream notice;
  Require(RunDuel(again, failing, notice) == ExitStatus::kOutputFailed);
  Require(notice.str() == kOutputFailedNotice);
}

}  // namespace
}  // namespace duelcalc

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  duelcalc::RunTwice(data, size);
  return 0;
}
