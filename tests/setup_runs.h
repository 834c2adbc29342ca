// The dialogue played for a setup when its answers are typed in, with the result it shows: what
// every other reader of setups must agree with; and the setups of setups.h to play.
#ifndef DUELCALC_TESTS_SETUP_RUNS_H_
#define DUELCALC_TESTS_SETUP_RUNS_H_

#include <sstream>
#include <string>

#include "dialogue/answers.h"
#include "dialogue/dialogue.h"
#include "evaluation/setup.h"
#include "setups.h"

namespace duelcalc {

/// The answers a person would type for the setup, a line each.
inline std::string TypedAnswers(const DuelSetup& setup) {
  std::string typed;
  const DialogueAnswers answers = AnswersFor(setup);  // all() is a view into it
  for (std::int16_t number : answers.all()) typed += std::to_string(number) + "\n";
  return typed;
}

/// The dialogue played with those answers typed in, or "" when it does not show the result
/// after its first pass.
inline std::string DialoguePlayed(const DuelSetup& setup) {
  std::istringstream in(TypedAnswers(setup));
  std::ostringstream out;
  std::ostringstream err;
  if (RunDuel(in, out, err) != RunEnd::kResultShown) return "";
  return out.str();
}

/// The dialogue's result for those answers, or "" when it shows none after its first pass.
inline std::string DialogueResult(const DuelSetup& setup) {
  const std::string dialogue = DialoguePlayed(setup);
  if (dialogue.empty()) return "";
  const Text label = "ВЕРОЯТНОСТЬ ПОБЕДЫ: "_text;
  const std::size_t at = dialogue.find(label) + label.size();
  return dialogue.substr(at, dialogue.find('%', at) - at);
}

}  // namespace duelcalc

#endif  // DUELCALC_TESTS_SETUP_RUNS_H_
