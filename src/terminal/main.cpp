// duelcalc: how likely is your fighter to win the duel?
#include <istream>
#include <ostream>

#include "dialogue/duel.h"
#include "terminal/fd_streambuf.h"
#include "terminal/platform_console.h"

int main() {
  const duelcalc::PlatformConsole platform;
  static duelcalc::FdInputBuf input(0);
  static duelcalc::FdOutputBuf output(1);
  static duelcalc::FdOutputBuf errors(2);
  std::istream in(&input);
  std::ostream out(&output);
  std::ostream err(&errors);
  const duelcalc::ExitStatus status = duelcalc::RunDuel(in, out, err);
  if (platform.OwnsWindow()) {
    // The window closes with the program: keep the dialogue on the screen until it is read.
    duelcalc::WriteClosingPrompt(out);
    platform.WaitForKey();
  }
  return static_cast<int>(status);
}
