// What a side could do: the nine items that serve it best, how far its score is from the next
// probability band, and what each entry would do in the setup's place. Every figure is the one
// EvaluateSetup gives, bit for bit.
#ifndef DUELCALC_PLAN_PLAN_H_
#define DUELCALC_PLAN_PLAN_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "evaluation/setup.h"

namespace duelcalc {

/// A side's nine items as a search chose them, and the duel with them worn.
struct PlannedSet {
  Equipment equipment;    ///< numbered as a setup numbers them, none entries included
  int changes = 0;        ///< how many of the nine differ from the setup's
  Evaluation evaluation;  ///< EvaluateSetup of the setup with `equipment` on its side
};

/// The most changes a set can have: one for each item field.
inline constexpr int kMostChanges = static_cast<int>(kItemFields);

/// The user's best set against the enemy and the values as the setup has them. Of every choice of
/// the user's nine items that the user owns (DuelSetup::owned; Owns) with at most `most_changes`
/// changes: the highest probability, then the fewest changes, then the highest final score of the
/// user, then the lowest item numbers compared in the setup's order (weapon, armour, helmet,
/// shield, boots, gloves, ring, amulet, earrings). With a limit of 0 it is the setup's own set;
/// for each limit from 1 to 9 it is a step of the way up. None when the setup has no result.
std::optional<PlannedSet> FindBestSet(const DuelSetup& setup, int most_changes = kMostChanges);

/// The user's safest set: of the same choices, the one whose lowest probability over every set
/// the enemy could wear (the enemy's values as given, any entries of the enemy's menus) is the
/// highest, then the fewest changes, then the highest probability against the enemy's items as
/// given, then the highest final score, then the lowest numbers in the setup's order. The set's
/// evaluation is against the enemy's items as given.
struct SafeSet {
  PlannedSet set;
  double worst = 0;  ///< the lowest probability
};
std::optional<SafeSet> FindSafestSet(const DuelSetup& setup, int most_changes = kMostChanges);

/// The enemy's strongest answer to the user as the setup has them: the enemy's nine items that
/// give the lowest probability, then the fewest changes, then the highest final score of the
/// enemy, then the lowest item numbers in the setup's order, of every entry of the catalogue:
/// nobody knows what the enemy owns. None when the setup has no result.
std::optional<PlannedSet> FindStrongestAnswer(const DuelSetup& setup);

/// d(k), the double nearest to k / 10 (k is exact and the division rounds correctly): a distance
/// of k tenths of a point.
inline double TenthsOfAPoint(std::int64_t k) {
  return static_cast<double>(k) / 10;
}

/// The least move of a score by d(k), k >= 1, that changes the probability, and what it gives.
struct BandStep {
  std::int64_t tenths;  ///< k
  double probability;   ///< the user's, with that side's score moved by d(k)
};

/// How far one side's final score is from the next band either way, the other score unchanged:
/// `rise` is the least k for which the score plus d(k) changes the probability in the side's
/// favour (higher for the user, lower for the enemy), `fall` the least k for which the score less
/// d(k), or 0 where that is not above 0, changes it against the side. Each sum is formed in
/// double. None where no such k exists. The scores are final scores, as EvaluateSetup gives them.
/// Where the first change of the probability either way goes against the side (a band below a
/// quotient of 1 that gives less, or a score of 0 that gives 20), `rise_against` or `fall_against`
/// is that first change; the way's own distance is then further on, or none.
struct BandDistances {
  std::optional<BandStep> rise;
  std::optional<BandStep> fall;
  std::optional<BandStep> rise_against;
  std::optional<BandStep> fall_against;
  bool nothing_to_lose = false;  ///< the side's score is 0
};
BandDistances DistancesToBands(double Yres, double Eres, Side side = Side::kUser);

/// What one entry would do in the setup's place, all else unchanged.
struct EntryFigures {
  double probability;  ///< the user's
  double change;       ///< to the final score of the entry's side
};

/// The entries of one item field, from its lowest number to its highest.
using FieldFigures = std::vector<EntryFigures>;

/// A value of the user's that would help: the least rise of one attribute or record value, within
/// its range, that gives a higher probability than now, all else unchanged.
struct HelpfulValue {
  std::size_t field;  ///< in kSetupOrder, below kFirstItemField
  std::int16_t value;
  double probability;
};

/// For each of the user's six values in the setup's order, its least rise that helps, where one
/// does; empty when the setup has no result. The candidates come from the comparison's rules: the
/// values where a comparison's outcome or a record's judgement can change.
std::vector<HelpfulValue> FindHelpfulValues(const DuelSetup& setup);

/// Everything the planner offers for a setup that has a result.
struct Plan {
  /// FindBestSet with at most K changes, K from 0 (the setup's own set) to 9 (the best set).
  std::array<PlannedSet, kMostChanges + 1> way_up;
  SafeSet safest;                     ///< FindSafestSet
  PlannedSet answer;                  ///< FindStrongestAnswer
  std::vector<HelpfulValue> helpful;  ///< FindHelpfulValues
  BandDistances distances;            ///< the user's final score's
  /// For each side and item field (kSetupOrder[kFirstItemField + i]), each entry's figures.
  std::array<std::array<FieldFigures, kSetupFields - kFirstItemField>, 2> options;
  /// FindBestSet's: the way up's last step.
  const PlannedSet& best() const { return way_up.back(); }
  const FieldFigures& OptionsOf(Side side, std::size_t field) const {
    return options[side == Side::kUser ? 0 : 1][field - kFirstItemField];
  }
};

/// The plan for a setup; none when the setup has no result.
std::optional<Plan> PlanFor(const DuelSetup& setup);

}  // namespace duelcalc

#endif  // DUELCALC_PLAN_PLAN_H_
