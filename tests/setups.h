// Setups for tests: drawn at random, or with no item at all.
#ifndef DUELCALC_TESTS_SETUPS_H_
#define DUELCALC_TESTS_SETUPS_H_

#include <cstddef>
#include <cstdint>
#include <random>

#include "evaluation/setup.h"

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

/// A setup in which neither side wears or wields anything: every item its none entry.
inline DuelSetup Unequipped(const Fighter& user, const Fighter& enemy) {
  DuelSetup setup{{user, {}}, {enemy, {}}};
  for (Side side : kSides) {
    for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
      const SetupField& field = kSetupOrder[f];
      field.In(setup[side]) = field.lowest() == 0 ? 0 : field.highest();
    }
  }
  return setup;
}

}  // namespace duelcalc

#endif  // DUELCALC_TESTS_SETUPS_H_
