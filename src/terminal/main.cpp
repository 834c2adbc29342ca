// duelcalc: how likely is your fighter to win the duel?
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "evaluation/setup.h"
#include "terminal/batch.h"
#include "terminal/command_line.h"
#include "terminal/encoding.h"
#include "terminal/exit_status.h"
#include "terminal/explain.h"
#include "terminal/fd_streambuf.h"
#include "terminal/options.h"
#include "terminal/platform.h"
#include "terminal/utf8_output.h"
#include "terminal/windows1251_output.h"

namespace {

/// A standard output stream: the program's texts and the system's in the reader's encoding, and
/// its raw bytes.
class StandardStream {
 public:
  StandardStream(int fd, duelcalc::Encoding encoding)
      : buffer_(fd),
        utf8_(buffer_),
        windows1251_(buffer_),
        raw_(&buffer_),
        text_(encoding == duelcalc::Encoding::kUtf8 ? static_cast<std::streambuf*>(&utf8_)
                                                    : &buffer_),
        // The system's texts in UTF-8 go out as they are to a reader of UTF-8; where the system's
        // encoding is not known, they go out as they are to any reader.
        system_(encoding == duelcalc::Encoding::kWindows1251 && duelcalc::SystemTextIsUtf8()
                    ? static_cast<std::streambuf*>(&windows1251_)
                    : &buffer_) {}

  std::ostream& text() { return text_; }
  duelcalc::Destination destination() { return {text_, raw_, system_}; }

 private:
  duelcalc::FdOutputBuf buffer_;
  duelcalc::Utf8Output utf8_;
  duelcalc::Windows1251Output windows1251_;
  std::ostream raw_;
  std::ostream text_;
  std::ostream system_;
};

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {  // linked with -municode
#else
int main(int argc, char** argv) {
#endif
  using namespace duelcalc;
  // Kept for the whole run: the options refer to them.
  static const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  std::vector<const char*> command_line;
  for (const std::string& argument : arguments) command_line.push_back(argument.c_str());
  const Options options = ParseOptions(command_line);
  // The dialogue keeps its bytes for a file or a pipe; everything else the program says is in its
  // own words, standard error always.
  const bool dialogue = options.action == Options::Action::kDuel;
  const Encoding out_encoding =
      options.encoding.value_or(dialogue ? ReaderEncoding(1) : OwnWordsEncoding(1));
  const Encoding err_encoding = options.encoding.value_or(OwnWordsEncoding(2));
  const Platform platform(out_encoding);
  static StandardStream out(1, out_encoding);
  static StandardStream err(2, err_encoding);
  if (options.action == Options::Action::kBatch) {
    static FdInputBuf input(0);
    std::istream in(&input);
    return RunBatch(in, out.destination().raw, err.text(),
                    options.explain ? BatchOutput::kJson : BatchOutput::kPercent,
                    options.best ? BatchSetup::kBestSet : BatchSetup::kAsGiven);
  }
  if (!dialogue) {
    return AnswerCommandLine(options, out.destination(), err.destination());
  }

  static FdInputBuf input(0);
  std::istream in(&input);
  DuelSetup answered;
  ExitStatus status =
      ExitStatusOf(RunDuel(in, out.text(), err.text(), options.explain ? &answered : nullptr));
  if (options.explain && status == ExitStatus::kResultShown) {
    status = Explain(answered, out.text(), err.text());
  }
  if (platform.OwnsWindow()) {
    // The window closes with the program: keep the dialogue on the screen until it is read.
    WriteClosingPrompt(out.text());
    platform.WaitForKey();
  }
  return static_cast<int>(status);
}
