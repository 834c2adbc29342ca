// How the planner's searches rank a side's sets, worked out from EvaluateSetup alone: what a
// search's answer is checked against.
#ifndef DUELCALC_TESTS_PLAN_RANKING_H_
#define DUELCALC_TESTS_PLAN_RANKING_H_

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

#include "plan/plan.h"

namespace duelcalc {

inline constexpr std::size_t kItems = kSetupFields - kFirstItemField;

/// A side's items in the setup's order: weapon, armour, helmet, ... earrings.
using Numbers = std::array<std::int16_t, kItems>;

inline Numbers NumbersOf(const Equipment& equipment) {
  Numbers numbers{};
  for (std::size_t i = 0; i < kItems; ++i) {
    numbers[i] = equipment.*kSetupOrder[kFirstItemField + i].item;
  }
  return numbers;
}

/// A set as the searches rank it.
struct Ranked {
  double probability = 0;
  int changes = 0;
  double score = 0;  ///< the side's own final score
  Numbers numbers{};
};

inline DuelSetup Wearing(DuelSetup setup, Side side, const Equipment& equipment) {
  setup[side].equipment = equipment;
  return setup;
}

/// The rank of the side's `equipment` in the setup; none if it names no entry.
inline std::optional<Ranked> RankOf(const DuelSetup& setup, Side side, const Equipment& equipment) {
  const std::optional<Evaluation> evaluation = EvaluateSetup(Wearing(setup, side, equipment));
  if (!evaluation) return std::nullopt;
  const Numbers now = NumbersOf(setup[side].equipment);
  const Numbers numbers = NumbersOf(equipment);
  int changes = 0;
  for (std::size_t i = 0; i < kItems; ++i) changes += numbers[i] != now[i] ? 1 : 0;
  return Ranked{evaluation->probability(), changes,
                side == Side::kUser ? evaluation->Yres : evaluation->Eres, numbers};
}

/// Whether set a ranks above set b for the side.
inline bool Beats(Side side, const Ranked& a, const Ranked& b) {
  if (a.probability != b.probability) {
    return side == Side::kUser ? a.probability > b.probability : a.probability < b.probability;
  }
  if (a.changes != b.changes) return a.changes < b.changes;
  if (a.score != b.score) return a.score > b.score;
  return a.numbers < b.numbers;
}

/// The best set or the strongest answer, for the side whose items change.
inline std::optional<PlannedSet> Search(const DuelSetup& setup, Side side) {
  return side == Side::kUser ? FindBestSet(setup) : FindStrongestAnswer(setup);
}

/// The search's set, ranked from EvaluateSetup; the search must say the same of it.
inline Ranked Found(const DuelSetup& setup, Side side) {
  const std::optional<PlannedSet> found = Search(setup, side);
  EXPECT_TRUE(found);
  if (!found) return {};
  const std::optional<Evaluation> evaluation =
      EvaluateSetup(Wearing(setup, side, found->equipment));
  const std::optional<Ranked> ranked = RankOf(setup, side, found->equipment);
  EXPECT_TRUE(evaluation && ranked);
  if (!evaluation || !ranked) return {};
  EXPECT_EQ(found->evaluation.probability(), evaluation->probability());
  EXPECT_EQ(found->evaluation.Yres, evaluation->Yres);
  EXPECT_EQ(found->evaluation.Eres, evaluation->Eres);
  EXPECT_EQ(found->changes, ranked->changes);
  return *ranked;
}

}  // namespace duelcalc

#endif  // DUELCALC_TESTS_PLAN_RANKING_H_
