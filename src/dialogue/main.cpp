// duelcalc: how likely is your fighter to win the duel?
#include <csignal>
#include <istream>
#include <ostream>

#include "dialogue/duel.h"
#include "dialogue/fd_streambuf.h"

int main() {
#ifdef SIGPIPE
  // A reader that goes away shows up as a failed write, which the dialogue reports.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  static duelcalc::FdInputBuf input(0);
  static duelcalc::FdOutputBuf output(1);
  static duelcalc::FdOutputBuf errors(2);
  std::istream in(&input);
  std::ostream out(&output);
  std::ostream err(&errors);
  return duelcalc::RunDuel(in, out, err);
}
