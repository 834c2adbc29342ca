// libFuzzer target: whole runs of the dialogue on arbitrary input bytes, and the same bytes read
// as a command line.
//
// Each input is run three times. The first run writes to memory and must end as a run can end
// with a working output: with the result and no notice, or with the end of input and its notice.
// The second does the same in UTF-8, which must say the same thing. The third gets an output that
// fails part way, at a point picked from the input, and must end with status 2 and the output
// notice. Then the input's lines are the arguments of a command line, which must be answered as
// the options allow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "dialogue/duel.h"
#include "limited_output.h"
#include "terminal/command_line.h"
#include "terminal/options.h"
#include "terminal/utf8_output.h"

namespace duelcalc {
namespace {

constexpr Text kLastLine = " 2003 *****************************************\n"_text;

/// Stops the run as a crash, which the fuzzer reports with the input.
void Require(bool condition) {
  if (!condition) std::abort();
}

/// A text in UTF-8, as Utf8Output writes it.
std::string InUtf8(Text text) {
  std::ostringstream utf8;
  Utf8Output converter(*utf8.rdbuf());
  std::ostream(&converter) << text;
  return utf8.str();
}

/// The number of characters in `utf8`, which must be well formed.
std::size_t Utf8Characters(std::string_view utf8) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    Require(length != 0 && i + length <= utf8.size());
    for (std::size_t k = 1; k < length; ++k) {
      Require((static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80);
    }
    i += length;
  }
  return characters;
}

void RunDialogue(const std::uint8_t* data, std::size_t size) {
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

  // In UTF-8: the same run, character for character.
  std::istringstream in_utf8(input);
  std::ostringstream out_utf8;
  std::ostringstream err_utf8;
  Utf8Output out_converter(*out_utf8.rdbuf());
  Utf8Output err_converter(*err_utf8.rdbuf());
  std::ostream out_stream(&out_converter);
  std::ostream err_stream(&err_converter);
  Require(RunDuel(in_utf8, out_stream, err_stream) == status);
  Require(out_utf8.str().ends_with(status == ExitStatus::kResultShown ? kLastLine : "\n"));
  Require(Utf8Characters(out_utf8.str()) == dialogue.size());
  static const std::string kUtf8InputEndedNotice = InUtf8(kInputEndedNotice);
  Require(err_utf8.str() == (status == ExitStatus::kResultShown ? "" : kUtf8InputEndedNotice));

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

void RunCommandLine(const std::uint8_t* data, std::size_t size) {
  // One argument a line, as a shell would pass them; NUL ends an argument as in C.
  std::vector<std::string> lines;
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(text, line) && lines.size() < 8;) {
    lines.push_back(line.substr(0, line.find('\0')));
  }
  std::vector<const char*> arguments;
  for (const std::string& line : lines) arguments.push_back(line.c_str());

  const Options options = ParseOptions(arguments);
  if (options.action == Options::Action::kDuel) return;
  std::ostringstream out;
  std::ostringstream err;
  const int status = AnswerCommandLine(options, {out, out}, {err, err});
  if (options.action == Options::Action::kUsageError) {
    // One line, naming what is at fault.
    Require(status == kUsageError && out.str().empty());
    const std::string message = err.str();
    Require(message.ends_with('\n') && message.find('\n') == message.size() - 1);
    // An argument with no control character, nor a byte that may begin one in UTF-8, is shown
    // as it is.
    const bool printable = std::ranges::none_of(options.argument, [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte < 0x20 || byte == 0x7F || byte == 0xC2;
    });
    Require(!printable || message.find(options.argument) != std::string::npos);
  } else {
    Require(status == 0 && !out.str().empty() && err.str().empty());
  }
}

}  // namespace
}  // namespace duelcalc

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  duelcalc::RunDialogue(data, size);
  duelcalc::RunCommandLine(data, size);
  return 0;
}
