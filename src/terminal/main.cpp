// duelcalc: how likely is your fighter to win the duel?
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "evaluation/setup.h"
#include "plan/plan.h"
#include "terminal/batch.h"
#include "terminal/command_line.h"
#include "terminal/encoding.h"
#include "terminal/exit_status.h"
#include "terminal/explain.h"
#include "terminal/fd_streambuf.h"
#include "terminal/options.h"
#include "terminal/platform.h"
#include "terminal/standard_stream.h"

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
  static FdOutputBuf out_buffer(1);
  static FdOutputBuf err_buffer(2);
  const bool system_text_is_utf8 = SystemTextIsUtf8();
  static StandardStream out(out_buffer, out_encoding, system_text_is_utf8);
  static StandardStream err(err_buffer, err_encoding, system_text_is_utf8);
  if (options.action == Options::Action::kBatch) {
    static FdInputBuf input(0);
    std::istream in(&input);
    return RunBatch(in, out.destination().raw, err.text(),
                    options.explain ? BatchOutput::kJson : BatchOutput::kPercent,
                    options.best     ? BatchSetup::kBestSet
                    : options.safest ? BatchSetup::kSafestSet
                                     : BatchSetup::kAsGiven,
                    options.changes.value_or(kMostChanges));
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
