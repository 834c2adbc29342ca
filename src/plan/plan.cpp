#include "plan/plan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "equipment/weapon_class.h"

namespace duelcalc {
namespace {

// ---------------------------------------------------------------------------------------------
// The search for a side's nine items.
//
// The other side's final score does not depend on this side's items, and this side's final score
// is its item sum followed by the same comparison additions, so it only grows with the sum. Every
// amount is a whole number of tenths of a point, and the sum of at most 16 of them (nine items,
// seven comparisons), each addition rounded, stays within a few parts in 10^15 of the exact total.
// Both totals are below 1000 tenths, so their quotient a / b is never a midpoint between two
// single-precision values (which would need 25 significant bits), and lies at least 1 part in
// b * 2^25 < 4 * 10^10 away from every one: the single-precision quotient, and so the band, is that
// of the exact totals. Equal scores give the 50 of the band that holds a quotient of 1. So the
// probability depends on the total in tenths alone. The search:
//   1. for each weapon class (which fixes what every other item is worth), the totals in tenths
//      that the nine categories can reach with at most j changes, as bit sets;
//   2. the best total: its probability, then the fewest changes, then the highest total, which
//      gives the highest final score;
//   3. the exact sums, in the order of the bonus stage, on the ways to that total with that many
//      changes alone;
//   4. of those reaching the highest final score, the lowest numbers in the setup's order: the
//      weapon and the armour, the last two additions, first, then back through the other seven.
// ---------------------------------------------------------------------------------------------

constexpr std::size_t kStages = 9;   // the item categories, in the order of the bonus stage
constexpr std::size_t kClasses = 5;  // no weapon, then each range of kClassRanges
constexpr std::size_t kLevels = 10;  // 0 to 9 changes
constexpr std::size_t kWeaponStage = 7;
constexpr std::size_t kArmourStage = 8;
constexpr int kNever = 100;            // the changes of a total that cannot be reached
constexpr int kTenthsLimit = 64 * 11;  // every total of nine amounts lies below it, in tenths

using Word = std::uint64_t;

/// A set of totals in tenths of a point.
class Totals {
 public:
  bool Has(int t) const {
    return t >= 0 && t < kTenthsLimit && ((words_[t / 64] >> (t % 64)) & 1) != 0;
  }
  void Add(int t) { words_[t / 64] |= Word{1} << (t % 64); }
  /// Adds every total of `from` raised by `by` tenths.
  void AddRaised(const Totals& from, int by) {
    const int skip = by / 64;
    const int bits = by % 64;
    for (int i = kWords - 1; i >= skip; --i) {
      const int j = i - skip;
      Word word = from.words_[j] << bits;
      if (bits != 0 && j > 0) word |= from.words_[j - 1] >> (64 - bits);
      words_[i] |= word;
    }
  }
  void AddAll(const Totals& other) {
    for (int i = 0; i < kWords; ++i) words_[i] |= other.words_[i];
  }
  template <class Each>
  void ForEach(Each each) const {
    for (int i = 0; i < kWords; ++i) {
      for (Word word = words_[i]; word != 0; word &= word - 1)
        each(i * 64 + std::countr_zero(word));
    }
  }

 private:
  static constexpr int kWords = kTenthsLimit / 64;
  std::array<Word, kWords> words_{};
};

/// One entry a category offers with a given weapon class.
struct Option {
  std::int16_t number;
  std::int16_t tenths;
  double amount;  ///< as ApplyBonus adds it; 0 for none, and a sum plus 0 is the same sum
};

struct StageOptions {
  std::array<Option, 21> options;  // ascending numbers
  std::size_t count = 0;
  const Option* begin() const { return options.data(); }
  const Option* end() const { return options.data() + count; }
};

/// A side's entries: for each weapon class and category, what each entry is worth.
struct Catalogue {
  std::array<const SetupField*, kStages> fields;  // in the order of the bonus stage
  std::array<std::array<StageOptions, kStages>, kClasses> stages;
};

/// Stops where what the search relies on does not hold: a catalogue it cannot take (more
/// categories, amounts that are not whole tenths, totals past kTenthsLimit), or a fault of its own.
[[noreturn]] void Broken() {
  std::abort();
}

/// An amount in whole tenths of a point, which every amount of the catalogue and the comparison is.
int TenthsOf(double amount) {
  const double tenths = std::round(amount * 10);
  if (std::abs(amount * 10 - tenths) > 1e-9) Broken();
  return static_cast<int>(tenths);
}

std::size_t ClassOf(std::int16_t weapon) {
  for (std::size_t c = 0; c < kClassRanges.size(); ++c) {
    if (kClassRanges[c].first <= weapon && weapon <= kClassRanges[c].last) return c + 1;
  }
  return 0;
}

Catalogue Build(Side side) {
  Catalogue catalogue{};
  // The item fields, sorted by the source their additions are recorded as, which is the order of
  // the bonus stage; the reconstruction takes the setup's order to be the weapon, the armour,
  // then the other seven backwards.
  std::size_t count = 0;
  for (const SetupField& field : kSetupOrder) {
    if (field.category == nullptr) continue;
    const auto stage = static_cast<std::size_t>(field.category->source);
    if (stage >= kStages || catalogue.fields[stage] != nullptr) Broken();
    catalogue.fields[stage] = &field;
    if (stage != (count < 2 ? kWeaponStage + count : kWeaponStage + 1 - count)) Broken();
    ++count;
  }
  if (count != kStages) Broken();
  for (std::size_t c = 0; c < kClasses; ++c) {
    const std::int16_t wielded = c == 0 ? 0 : kClassRanges[c - 1].first;
    int most = 0;
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      const SetupField& field = *catalogue.fields[stage];
      const Category& category = *field.category;
      StageOptions& options = catalogue.stages[c][stage];
      int highest = 0;
      for (int n = field.lowest(); n <= field.highest(); ++n) {
        const auto number = static_cast<std::int16_t>(n);
        if (stage == kWeaponStage && ClassOf(number) != c) continue;
        const bool none = (category.none == NoItem::kZero && n == 0) ||
                          (category.none == NoItem::kLastEntry && n == field.highest());
        const double amount =
            none ? 0.0 : category.items[static_cast<std::size_t>(n - 1)].AmountFor(side, wielded);
        const int tenths = TenthsOf(amount);
        if (options.count == options.options.size()) Broken();
        options.options[options.count++] = {number, static_cast<std::int16_t>(tenths), amount};
        highest = std::max(highest, tenths);
      }
      most += highest;
    }
    if (most >= kTenthsLimit) Broken();
  }
  return catalogue;
}

const Catalogue& CatalogueFor(Side side) {
  static const Catalogue user = Build(Side::kUser);
  static const Catalogue enemy = Build(Side::kEnemy);
  return side == Side::kUser ? user : enemy;
}

/// An entry's tenths and whether it keeps the setup's entry (0 changes) or not (1).
struct Step {
  int tenths;
  int changes;
};

/// An exact sum of the first categories' amounts, with its total in tenths.
struct Sum {
  double sum;
  int tenths;
};

/// What one weapon class can reach.
struct ClassSearch {
  /// reach[i][j]: the totals of the first i categories with at most j changes.
  std::array<std::array<Totals, kLevels>, kStages + 1> reach;
  /// The entries of each category merged by tenths, each with its fewest changes.
  std::array<std::array<Step, 21>, kStages> steps;
  std::array<std::size_t, kStages> step_count{};
  /// On the ways to the chosen total with the fewest changes: the totals after i categories, and
  /// the exact sums there, ascending.
  std::array<Totals, kStages + 1> on_way;
  std::array<std::vector<Sum>, kStages + 1> sums;
  bool taken = false;

  int FewestChanges(std::size_t i, int t) const {
    for (std::size_t j = 0; j < kLevels; ++j) {
      if (reach[i][j].Has(t)) return static_cast<int>(j);
    }
    return kNever;
  }
};

class SetSearch {
 public:
  SetSearch(const DuelSetup& setup, const Evaluation& now, Side side)
      : side_(side), catalogue_(CatalogueFor(side)), classes_(std::make_unique<Classes>()) {
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      current_[stage] = catalogue_.fields[stage]->In(setup[side]);
    }
    other_score_ = side == Side::kUser ? now.Eres : now.Yres;
    // The comparison's additions to this side's score, which follow the items' in this order.
    Additions comparison;
    double Yres = 0;
    double Eres = 0;
    CompareFighters(setup.Y.fighter, setup.E.fighter, Yres, Eres, &comparison);
    for (const Addition& addition : comparison.entries()) {
      if (addition.side != side) continue;
      TenthsOf(addition.amount);  // whole tenths, as the items' are
      comparison_[comparison_count_++] = addition.amount;
    }
  }

  PlannedSet Run(const DuelSetup& setup) {
    for (std::size_t c = 0; c < kClasses; ++c) Reach(c);
    ChooseTotal();
    for (std::size_t c = 0; c < kClasses; ++c) {
      ClassSearch& search = (*classes_)[c];
      search.taken = search.reach[kStages][static_cast<std::size_t>(changes_)].Has(total_);
      if (search.taken) FollowWays(c);
    }
    DuelSetup planned = setup;
    Equipment& equipment = planned[side_].equipment;
    const std::array<std::int16_t, kStages> numbers = LowestNumbers();
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      equipment.*catalogue_.fields[stage]->item = numbers[stage];
    }
    return {equipment, changes_, *EvaluateSetup(planned)};
  }

 private:
  using Classes = std::array<ClassSearch, kClasses>;

  double FinalScore(double items) const {
    for (std::size_t i = 0; i < comparison_count_; ++i) items += comparison_[i];
    return items;
  }
  double Probability(double own) const {
    return side_ == Side::kUser ? MapScores(own, other_score_).probability
                                : MapScores(other_score_, own).probability;
  }
  /// Whether probability a serves this side better than b.
  bool Favours(double a, double b) const { return side_ == Side::kUser ? a > b : a < b; }
  int ChangesOf(std::size_t stage, std::int16_t number) const {
    return number == current_[stage] ? 0 : 1;
  }

  // Step 1: every total a class reaches, with its fewest changes.
  void Reach(std::size_t c) {
    ClassSearch& search = (*classes_)[c];
    for (Totals& level : search.reach[0]) level.Add(0);
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      auto& steps = search.steps[stage];
      std::size_t& count = search.step_count[stage];
      for (const Option& option : catalogue_.stages[c][stage]) {
        const int changes = ChangesOf(stage, option.number);
        Step* same = std::find_if(steps.begin(), steps.begin() + count,
                                  [&](const Step& step) { return step.tenths == option.tenths; });
        if (same == steps.begin() + count) {
          steps[count++] = {option.tenths, changes};
        } else {
          same->changes = std::min(same->changes, changes);
        }
      }
      for (std::size_t j = 0; j < kLevels; ++j) {
        if (j > stage + 1) {  // no more changes than categories
          search.reach[stage + 1][j] = search.reach[stage + 1][stage + 1];
          continue;
        }
        for (std::size_t s = 0; s < count; ++s) {
          const auto changes = static_cast<std::size_t>(steps[s].changes);
          if (j < changes) continue;
          search.reach[stage + 1][j].AddRaised(search.reach[stage][j - changes], steps[s].tenths);
        }
      }
    }
  }

  // Step 2: the best total over all classes.
  void ChooseTotal() {
    Totals seen;
    bool found = false;
    double best = 0;
    for (std::size_t j = 0; j < kLevels; ++j) {
      Totals level;
      for (const ClassSearch& search : *classes_) level.AddAll(search.reach[kStages][j]);
      level.ForEach([&](int t) {
        if (seen.Has(t)) return;
        seen.Add(t);
        const double probability = Probability(FinalScore(static_cast<double>(t) / 10));
        const auto changes = static_cast<int>(j);
        // The levels come in ascending changes, the totals of each in ascending order.
        if (!found || Favours(probability, best) ||
            (probability == best && changes == changes_ && t > total_)) {
          found = true;
          best = probability;
          changes_ = changes;
          total_ = t;
        }
      });
    }
  }

  // Step 3: the exact sums on the ways to the chosen total with the fewest changes.
  void FollowWays(std::size_t c) {
    ClassSearch& search = (*classes_)[c];
    search.on_way[kStages].Add(total_);
    for (std::size_t stage = kStages; stage-- > 0;) {
      search.on_way[stage + 1].ForEach([&](int t) {
        const int after = search.FewestChanges(stage + 1, t);
        for (std::size_t s = 0; s < search.step_count[stage]; ++s) {
          const Step& step = search.steps[stage][s];
          const int before = t - step.tenths;
          if (search.FewestChanges(stage, before) + step.changes == after) {
            search.on_way[stage].Add(before);
          }
        }
      });
    }
    search.sums[0] = {{0.0, 0}};
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      std::vector<Sum>& next = search.sums[stage + 1];
      for (const Sum& from : search.sums[stage]) {
        for (const Option& option : catalogue_.stages[c][stage]) {
          const int t = from.tenths + option.tenths;
          if (Tight(search, stage, from.tenths, option, t)) {
            next.push_back({from.sum + option.amount, t});
          }
        }
      }
      std::sort(next.begin(), next.end(), [](const Sum& a, const Sum& b) { return a.sum < b.sum; });
      next.erase(std::unique(next.begin(), next.end(),
                             [](const Sum& a, const Sum& b) { return a.sum == b.sum; }),
                 next.end());
    }
    for (const Sum& last : search.sums[kStages]) {
      best_score_ = std::max(best_score_, FinalScore(last.sum));
    }
  }

  /// Whether entry `option` of a category, taken from total `from` to total `to`, is on a way to
  /// the chosen total with the fewest changes.
  bool Tight(const ClassSearch& search, std::size_t stage, int from, const Option& option,
             int to) const {
    return search.on_way[stage].Has(from) && search.on_way[stage + 1].Has(to) &&
           search.FewestChanges(stage, from) + ChangesOf(stage, option.number) ==
               search.FewestChanges(stage + 1, to);
  }

  static std::pair<std::vector<Sum>::const_iterator, std::vector<Sum>::const_iterator> SumsAt(
      const std::vector<Sum>& sums, int tenths) {
    // Ascending sums have ascending tenths.
    return std::equal_range(sums.begin(), sums.end(), Sum{0, tenths},
                            [](const Sum& a, const Sum& b) { return a.tenths < b.tenths; });
  }

  // Step 4: the lowest numbers in the setup's order that reach the best final score.
  std::array<std::int16_t, kStages> LowestNumbers() const {
    std::array<std::int16_t, kStages> numbers{};
    Chosen chosen = LowestWeaponAndArmour(numbers);
    const ClassSearch& search = (*classes_)[chosen.c];
    for (std::size_t stage = kWeaponStage; stage-- > 0;) {
      std::vector<double> before;
      for (const Option& option : catalogue_.stages[chosen.c][stage]) {
        const int from = chosen.tenths - option.tenths;
        if (!Tight(search, stage, from, option, chosen.tenths)) continue;
        const auto [first, last] = SumsAt(search.sums[stage], from);
        for (auto sum = first; sum != last; ++sum) {
          const double added = sum->sum + option.amount;
          if (std::find(chosen.sums.begin(), chosen.sums.end(), added) != chosen.sums.end()) {
            before.push_back(sum->sum);
          }
        }
        if (!before.empty()) {
          numbers[stage] = option.number;
          chosen.tenths = from;
          break;
        }
      }
      if (before.empty()) Broken();
      chosen.sums = std::move(before);
    }
    return numbers;
  }

  /// The categories chosen so far lie in class `c` and leave `sums` to the rest, all of `tenths`.
  struct Chosen {
    std::size_t c;
    int tenths;
    std::vector<double> sums;
  };

  Chosen LowestWeaponAndArmour(std::array<std::int16_t, kStages>& numbers) const {
    // The classes come in ascending weapon numbers, and so do a class's weapons.
    for (std::size_t c = 0; c < kClasses; ++c) {
      const ClassSearch& search = (*classes_)[c];
      if (!search.taken) continue;
      for (const Option& weapon : catalogue_.stages[c][kWeaponStage]) {
        for (const Option& armour : catalogue_.stages[c][kArmourStage]) {
          const int worn = total_ - armour.tenths;
          const int tenths = worn - weapon.tenths;
          if (!Tight(search, kArmourStage, worn, armour, total_) ||
              !Tight(search, kWeaponStage, tenths, weapon, worn)) {
            continue;
          }
          Chosen chosen{c, tenths, {}};
          const auto [first, last] = SumsAt(search.sums[kWeaponStage], tenths);
          for (auto sum = first; sum != last; ++sum) {
            if (FinalScore(sum->sum + weapon.amount + armour.amount) == best_score_) {
              chosen.sums.push_back(sum->sum);
            }
          }
          if (!chosen.sums.empty()) {
            numbers[kWeaponStage] = weapon.number;
            numbers[kArmourStage] = armour.number;
            return chosen;
          }
        }
      }
    }
    Broken();
  }

  Side side_;
  const Catalogue& catalogue_;
  std::unique_ptr<Classes> classes_;  // some 60 KB, too much for a small stack
  std::array<std::int16_t, kStages> current_{};
  double other_score_ = 0;
  std::array<double, Additions::kCapacity> comparison_{};
  std::size_t comparison_count_ = 0;
  int changes_ = 0;
  int total_ = 0;
  double best_score_ = -1;
};

std::optional<PlannedSet> Plan(const DuelSetup& setup, Side side) {
  const std::optional<Evaluation> now = EvaluateSetup(setup);
  if (!now) return std::nullopt;
  return SetSearch(setup, *now, side).Run(setup);
}

// ---------------------------------------------------------------------------------------------
// The distances to the bands.
//
// A moved score changes only one side of the quotient, so the band of Preps moves one way as k
// grows, and each band is a run of consecutive k. BandKey orders the results along that way; a
// binary search finds the first k of each next band until one gives the wanted probability.
// ---------------------------------------------------------------------------------------------

double BandKey(const Mapping& mapping) {
  switch (mapping.decision) {
    case Decision::kNoUserScore:
      return -1;
    case Decision::kEqualScores:
      return 1;  // where the band from 1 to 1.2 starts, with the same 50
    case Decision::kNoEnemyScore:
      return std::numeric_limits<double>::infinity();
    case Decision::kQuotientBands:
      break;
  }
  return mapping.band.lower;
}

/// The least k in 1 to `last` whose mapping gives a probability that `wanted` accepts, given
/// that the band stays the same from `last` on.
template <class Moved, class Wanted>
std::optional<BandStep> FirstStep(Moved moved, std::int64_t last, Wanted wanted) {
  std::int64_t k = 0;
  double key = BandKey(moved(0));
  while (BandKey(moved(last)) != key) {
    std::int64_t same = k;      // in the band of `key`
    std::int64_t other = last;  // beyond it
    while (other - same > 1) {
      const std::int64_t middle = same + (other - same) / 2;
      (BandKey(moved(middle)) == key ? same : other) = middle;
    }
    const Mapping mapping = moved(other);
    if (wanted(mapping.probability)) return BandStep{other, mapping.probability};
    k = other;
    key = BandKey(mapping);
  }
  return std::nullopt;
}

/// The least k with d(k) >= x + 0.1: from there a raise by d(k) exceeds x, and a fall reaches 0.
std::int64_t Beyond(double x) {
  constexpr double kMost = 1e15;  // scores of a setup stay below 100
  return static_cast<std::int64_t>(std::ceil(std::min(x, kMost) * 10)) + 1;
}

}  // namespace

std::optional<PlannedSet> FindBestSet(const DuelSetup& setup) {
  return Plan(setup, Side::kUser);
}

std::optional<PlannedSet> FindStrongestAnswer(const DuelSetup& setup) {
  return Plan(setup, Side::kEnemy);
}

BandDistances DistancesToBands(double Yres, double Eres, Side side) {
  const bool user = side == Side::kUser;
  const double own = user ? Yres : Eres;
  const double now = MapScores(Yres, Eres).probability;
  const auto mapped = [&](double moved) {
    return user ? MapScores(moved, Eres) : MapScores(Yres, moved);
  };
  const auto raised = [&](std::int64_t k) { return mapped(own + TenthsOfAPoint(k)); };
  const auto lowered = [&](std::int64_t k) {
    const double score = own - TenthsOfAPoint(k);
    return mapped(score > 0 ? score : 0.0);
  };
  const auto higher = [now](double probability) { return probability > now; };
  const auto lower = [now](double probability) { return probability < now; };
  // Raised by more than 6.6 times the enemy's score, the user's is in the highest band (or beats
  // a score of 0); raised by more than 2.6 times the user's, the enemy's gives the lowest (or 20
  // against a score of 0). Lowered by more than itself, a score is 0.
  BandDistances distances;
  if (user) {
    distances.rise = FirstStep(raised, Beyond(6.6 * Eres), higher);
    distances.fall = FirstStep(lowered, Beyond(own), lower);
  } else {
    distances.rise = FirstStep(raised, Beyond(2.6 * Yres), lower);
    distances.fall = FirstStep(lowered, Beyond(own), higher);
  }
  return distances;
}

}  // namespace duelcalc
