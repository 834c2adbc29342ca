// The answers a person types in the dialogue to give it a whole setup.
#ifndef DUELCALC_DIALOGUE_ANSWERS_H_
#define DUELCALC_DIALOGUE_ANSWERS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "evaluation/setup.h"

namespace duelcalc {

/// The numbers a person types in the dialogue to give it a setup, in the order it asks: both
/// fighters' attributes, then for each item the user's answer and the enemy's, with the weapon
/// class and the armour type that the weapon and armour numbers lie in (or their "none" rows).
struct DialogueAnswers {
  std::array<std::int16_t, 2 * (kSetupFields + 2)> numbers{};  // a class and a type a side
  std::size_t count = 0;
  std::span<const std::int16_t> all() const& { return {numbers.data(), count}; }
  std::span<const std::int16_t> all() const&& = delete;  // would outlive the numbers
  const std::int16_t* begin() const { return numbers.data(); }
  const std::int16_t* end() const { return numbers.data() + count; }
};
DialogueAnswers AnswersFor(const DuelSetup& setup);

}  // namespace duelcalc

#endif  // DUELCALC_DIALOGUE_ANSWERS_H_
