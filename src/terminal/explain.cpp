/*
 * Builds the whole breakdown in one string, writes it, and flushes before testing the stream, so a
 * failed write or flush ends through OutputFailed.
 */
#include "terminal/explain.h"

#include <ostream>
#include <string>

#include "present/breakdown.h"

namespace duelcalc {

ExitStatus Explain(const DuelSetup& answered, std::ostream& out, std::ostream& err) {
  std::string text;
  AppendExplanation(text, answered);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (out.flush()) return ExitStatus::kResultShown;
  return ExitStatusOf(OutputFailed(out, err));
}

}  // namespace duelcalc
