// Setups drawn at random, and the dialogue played for one when its answers are typed in, with the
// result it shows: what every other reader of setups must agree with.
#ifndef DUELCALC_TESTS_SETUP_RUNS_H_
#define DUELCALC_TESTS_SETUP_RUNS_H_

#include <random>
#include <sstream>
#include <string>

#include "dialogue/answers.h"
#include "dialogue/duel.h"
#include "duel/setup.h"

namespace duelcalc {

/// A setup whose every answer is on its menu, drawn from the whole range of each field, with
/// small attribute values often enough to make ties.
inline DuelSetup RandomSetup(std::mt19937& random) {
  DuelSetup setup;
  for (Side side : kSides) {
    for (const SetupField& field : kSetupOrder) {
      const bool small = field.category == nullptr && random() % 2 == 0;
      std::uniform_int_distribution<int> pick(small ? -2 : field.lowest(),
                                              small ? 3 : field.highest());
      field.In(setup[side]) = static_cast<std::int16_t>(pick(random));
    }
  }
  return setup;
}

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
  if (RunDuel(in, out, err) != ExitStatus::kResultShown) return "";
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
