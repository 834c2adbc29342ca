#include "plan/plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "equipment/weapon_class.h"
#include "evaluation/rules.h"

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
//   1. for each weapon class (which fixes what every other item is worth), the fewest changes
//      that reach each total in tenths after each step of the bonus stage;
//   2. the best total: its probability, then the fewest changes, then the highest total, which
//      gives the highest final score;
//   3. the exact sums, in the order of the bonus stage, on the ways to that total with that many
//      changes alone;
//   4. of those reaching the highest final score, the lowest numbers in the setup's order.
// What the method takes from the rules is checked below, when the program compiles.
// ---------------------------------------------------------------------------------------------

constexpr std::size_t kStages = kBonusStage.size();
constexpr std::size_t kWeaponStage = static_cast<std::size_t>(Source::kWeapon);

/// An amount in tenths of a point, for an amount of at least 0.
constexpr int TenthsOf(double amount) {
  return static_cast<int>(amount * 10 + 0.5);
}

/// Whether an amount is a whole number of tenths: the double nearest to k / 10.
constexpr bool WholeTenths(double amount) {
  return amount >= 0 && static_cast<double>(TenthsOf(amount)) / 10 == amount;
}

/// One entry a step of the bonus stage offers with a given weapon class.
struct Option {
  std::int16_t number;
  std::int16_t tenths;
  double amount;  ///< as EvaluateSetup adds it; 0 for none, and a sum plus 0 is the same sum
};

/// Whether a step offers entry `number` with a weapon of class `c`: the weapon step offers the
/// class's weapons alone.
constexpr bool Offers(std::size_t stage, std::size_t c, std::int16_t number) {
  return stage != kWeaponStage || ClassOf(number) == c;
}

/// The most entries a step offers with one class.
constexpr std::size_t kMostOptions = [] {
  std::size_t most = 0;
  for (std::size_t c = 0; c < kWeaponClasses; ++c) {
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      const Category& category = *kBonusStage[stage].category;
      std::size_t count = 0;
      for (int n = category.lowest(); n <= category.highest(); ++n) {
        count += Offers(stage, c, static_cast<std::int16_t>(n)) ? 1 : 0;
      }
      most = std::max(most, count);
    }
  }
  return most;
}();

struct StageOptions {
  std::array<Option, kMostOptions> options{};  // ascending numbers
  std::size_t count = 0;
  constexpr const Option* begin() const { return options.data(); }
  constexpr const Option* end() const { return options.data() + count; }
};

/// What each entry is worth to one side with one weapon class, step by step in the order of the
/// bonus stage, and the most its items can add in tenths.
struct ClassView {
  std::array<StageOptions, kStages> stages{};
  int most = 0;
};

constexpr ClassView ViewOf(Side side, std::size_t c) {
  ClassView view;
  for (std::size_t stage = 0; stage < kStages; ++stage) {
    const Category& category = *kBonusStage[stage].category;
    StageOptions& options = view.stages[stage];
    int highest = 0;
    for (int n = category.lowest(); n <= category.highest(); ++n) {
      const auto number = static_cast<std::int16_t>(n);
      if (!Offers(stage, c, number)) continue;
      const double amount =
          category.IsNone(number) ? 0.0 : category.AmountOf(number, side, FirstOfClass(c));
      const int tenths = TenthsOf(amount);
      options.options[options.count++] = {number, static_cast<std::int16_t>(tenths), amount};
      highest = std::max(highest, tenths);
    }
    view.most += highest;
  }
  return view;
}

using SideView = std::array<ClassView, kWeaponClasses>;

constexpr SideView SideViewOf(Side side) {
  SideView views;
  for (std::size_t c = 0; c < kWeaponClasses; ++c) views[c] = ViewOf(side, c);
  return views;
}

/// Both sides' views, for the checks below when the program compiles; the searches build their
/// own copy when the program runs (ViewsOf), which keeps some 30 KB of tables out of the page.
constexpr std::array<SideView, 2> kViews = {SideViewOf(Side::kUser), SideViewOf(Side::kEnemy)};

/// Every total of a side's items lies below it, in tenths.
constexpr int kTotals = [] {
  int most = 0;
  for (const SideView& views : kViews) {
    for (const ClassView& view : views) most = std::max(most, view.most);
  }
  return most + 1;
}();

// Every amount of the catalogue is a whole number of tenths.
static_assert([] {
  for (const SideView& views : kViews) {
    for (const ClassView& view : views) {
      for (const StageOptions& options : view.stages) {
        for (const Option& option : options) {
          if (!WholeTenths(option.amount)) return false;
        }
      }
    }
  }
  return true;
}());

// So is every comparison's, and the final totals of both sides stay below 1000 tenths.
static_assert([] {
  int most = 0;
  for (const Comparison& c : kComparisons) {
    if (!WholeTenths(c.bonus)) return false;
    most += TenthsOf(std::max(c.bonus, kTieBonus));
  }
  for (const double record : {kTieBonus, kStrongRecord, kFairRecord}) {
    if (!WholeTenths(record)) return false;
  }
  most += 2 * TenthsOf(std::max({kTieBonus, kStrongRecord, kFairRecord}));
  return kTotals - 1 + most < 1000;
}());

/// The steps of the bonus stage in the setup's order of the items.
constexpr std::array<std::size_t, kStages> kSetupStages = [] {
  std::array<std::size_t, kStages> stages{};
  for (std::size_t i = 0; i < kStages; ++i) {
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      if (kBonusStage[stage].item == kSetupOrder[kFirstItemField + i].item) stages[i] = stage;
    }
  }
  return stages;
}();

// Step 4 picks the lowest numbers in the setup's order: the first two items together, at the
// bonus stage's last two steps; then the others one by one, back from the step before those. The
// classes come in the order of the weapon numbers, so the setup's first item is the weapon.
constexpr std::size_t kLastStage = kStages - 1;
constexpr std::size_t kNextToLast = kStages - 2;
static_assert(kSetupStages[0] == kWeaponStage);
static_assert((kSetupStages[0] == kLastStage && kSetupStages[1] == kNextToLast) ||
              (kSetupStages[0] == kNextToLast && kSetupStages[1] == kLastStage));
static_assert([] {
  for (std::size_t i = 2; i < kStages; ++i) {
    if (kSetupStages[i] != kStages - 1 - i) return false;
  }
  return true;
}());

/// The fewest changes of a way to a total; a sentinel above any count where there is none.
using Fewest = std::uint8_t;
constexpr Fewest kUnreached = 100;
static_assert(kUnreached > kStages && kUnreached + 1 <= std::numeric_limits<Fewest>::max());

/// An entry's tenths and whether it keeps the setup's entry (0 changes) or not (1).
struct Step {
  int tenths;
  int changes;
};

/// An exact sum of the first steps' amounts, with its total in tenths.
struct Sum {
  double sum;
  int tenths;
};

using Row = std::array<Fewest, static_cast<std::size_t>(kTotals)>;

/// after[t] = min(after[t], before[t] + changes) for t below `count`: one entry's ways, on rows
/// that do not overlap, which lets the compiler take many totals at once.
void Relax(const Fewest* __restrict before, Fewest* __restrict after, std::size_t count,
           Fewest changes) {
  for (std::size_t t = 0; t < count; ++t) {
    after[t] = std::min(after[t], static_cast<Fewest>(before[t] + changes));
  }
}

/// What one weapon class can reach.
struct ClassSearch {
  /// fewest[i][t]: the fewest changes that reach total t after the first i steps.
  std::array<Row, kStages + 1> fewest;
  /// On the ways to the chosen total with the fewest changes: the totals after i steps, and the
  /// exact sums there, ascending.
  std::array<std::array<bool, static_cast<std::size_t>(kTotals)>, kStages + 1> on_way;
  std::array<std::vector<Sum>, kStages + 1> sums;
  bool taken = false;

  bool OnWay(std::size_t i, int t) const {
    return t >= 0 && t < kTotals && on_way[i][static_cast<std::size_t>(t)];
  }
  int Fewest(std::size_t i, int t) const { return fewest[i][static_cast<std::size_t>(t)]; }
};

/// A side's views, built once when first searched; the same as kViews.
const SideView& ViewsOf(Side side) {
  static const std::unique_ptr<const SideView> user(new SideView(SideViewOf(Side::kUser)));
  static const std::unique_ptr<const SideView> enemy(new SideView(SideViewOf(Side::kEnemy)));
  return side == Side::kUser ? *user : *enemy;
}

/// What a search of the user's items aims at: the highest probability against the enemy's items as
/// given, or the highest lowest probability against any of them.
enum class Aim : std::uint8_t { kProbability, kSafety };

/// Every total the enemy's items reach, whatever the enemy wears, ascending. It depends on the
/// catalogue alone.
const std::vector<int>& EnemyTotals() {
  static const std::vector<int> totals = [] {
    std::vector<std::uint8_t> any(static_cast<std::size_t>(kTotals), 0);
    std::vector<std::uint8_t> reached(any.size());
    std::vector<std::uint8_t> next(any.size());
    for (const ClassView& view : ViewsOf(Side::kEnemy)) {
      std::fill(reached.begin(), reached.end(), 0);
      reached[0] = 1;
      for (const StageOptions& options : view.stages) {
        std::fill(next.begin(), next.end(), 0);
        for (std::size_t t = 0; t < reached.size(); ++t) {
          if (reached[t] == 0) continue;
          for (const Option& option : options)
            next[t + static_cast<std::size_t>(option.tenths)] = 1;
        }
        reached.swap(next);
      }
      for (std::size_t t = 0; t < any.size(); ++t) any[t] |= reached[t];
    }
    std::vector<int> list;
    for (std::size_t t = 0; t < any.size(); ++t) {
      if (any[t] != 0) list.push_back(static_cast<int>(t));
    }
    return list;
  }();
  return totals;
}

class SetSearch {
 public:
  /// Finds what every total takes. The user's side takes only the entries the user owns.
  SetSearch(const DuelSetup& setup, const Evaluation& now, Side side)
      : side_(side),
        views_(ViewsOf(side)),
        classes_(new Classes) {  // every row is filled before it is read
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      current_[stage] = setup[side].equipment.*kBonusStage[stage].item;
      const Category& category = *kBonusStage[stage].category;
      for (int n = category.lowest(); n <= category.highest(); ++n) {
        const auto number = static_cast<std::int16_t>(n);
        if (side == Side::kEnemy || Owns(setup, *FieldOf(kBonusStage[stage].source), number)) {
          allowed_[stage] |= std::uint64_t{1} << n;
        }
      }
    }
    other_score_ = side == Side::kUser ? now.Eres : now.Yres;
    // The comparison's additions to each side's score, which follow the items' in this order.
    Additions comparison;
    double Yres = 0;
    double Eres = 0;
    CompareFighters(setup.Y.fighter, setup.E.fighter, Yres, Eres, &comparison);
    for (const Addition& addition : comparison.entries()) {
      Comparisons& own = addition.side == side ? own_ : other_;
      own.amounts[own.count++] = addition.amount;
    }
    for (std::size_t c = 0; c < kWeaponClasses; ++c) Reach(c);
    for (int t = 0; t < kTotals; ++t) {
      Fewest changes = kUnreached;
      for (const ClassSearch& search : *classes_) {
        changes = std::min<Fewest>(changes, static_cast<Fewest>(search.Fewest(kStages, t)));
      }
      fewest_[static_cast<std::size_t>(t)] = changes;
      if (changes < kUnreached) {
        probability_[static_cast<std::size_t>(t)] =
            Probability(own_.Final(static_cast<double>(t) / 10));
      }
    }
  }

  /// The set chosen with at most `most_changes` changes, for `aim` (the user's side alone aims at
  /// safety).
  PlannedSet Find(const DuelSetup& setup, int most_changes, Aim aim) {
    ChooseTotal(most_changes, aim);
    // The set depends on the total and the count of changes alone.
    if (last_ && last_total_ == total_ && last_->changes == changes_) return *last_;
    for (std::size_t c = 0; c < kWeaponClasses; ++c) {
      ClassSearch& search = (*classes_)[c];
      search.taken = search.Fewest(kStages, total_) == changes_;
      if (search.taken) FollowWays(c);
    }
    DuelSetup planned = setup;
    Equipment& equipment = planned[side_].equipment;
    const std::array<std::int16_t, kStages> numbers = LowestNumbers();
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      equipment.*kBonusStage[stage].item = numbers[stage];
    }
    last_ = PlannedSet{equipment, changes_, *EvaluateSetup(planned)};
    last_total_ = total_;
    return *last_;
  }

  /// The lowest probability, over every set of the enemy's, of the total that the last Find
  /// chose (for Aim::kSafety).
  double worst() const { return worst_; }

 private:
  using Classes = std::array<ClassSearch, kWeaponClasses>;

  /// One side's additions from the comparison, in their order.
  struct Comparisons {
    std::array<double, Additions::kCapacity> amounts{};
    std::size_t count = 0;
    double Final(double items) const {
      for (std::size_t i = 0; i < count; ++i) items += amounts[i];
      return items;
    }
  };

  double FinalScore(double items) const { return own_.Final(items); }

  bool Allowed(std::size_t stage, std::int16_t number) const {
    return (allowed_[stage] >> number & 1) != 0;
  }

  /// The lowest probability of the user's total `t` over every total of the enemy's items. The
  /// enemy's higher totals give lower quotients, and from a quotient of 0.5 up a lower quotient
  /// never gives a higher probability; below 0.5 the bands give 29, then 1, the lowest of all. So
  /// the worst is that of the enemy's highest total, or where that gives 29, the lower of it and
  /// that of the highest total whose quotient is not below 0.5.
  double Worst(int t) const {
    const std::vector<int>& totals = EnemyTotals();
    const double own = own_.Final(static_cast<double>(t) / 10);
    const auto mapped = [&](std::size_t i) {
      return MapScores(own, other_.Final(static_cast<double>(totals[i]) / 10));
    };
    const auto below_half = [](const Mapping& mapping) {
      return mapping.decision == Decision::kQuotientBands && mapping.band.upper &&
             *mapping.band.upper <= 0.5;
    };
    const Mapping highest = mapped(totals.size() - 1);
    if (!below_half(highest) || highest.band.lower < 0.4) return highest.probability;
    if (below_half(mapped(0))) return highest.probability;
    std::size_t above = 0;                  // not below 0.5
    std::size_t below = totals.size() - 1;  // below 0.5
    while (below - above > 1) {
      const std::size_t middle = above + (below - above) / 2;
      (below_half(mapped(middle)) ? below : above) = middle;
    }
    return std::min(highest.probability, mapped(above).probability);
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
  const StageOptions& OptionsAt(std::size_t c, std::size_t stage) const {
    return views_[c].stages[stage];
  }

  // Step 1: the fewest changes to every total a class reaches, the textbook subset-sum table.
  void Reach(std::size_t c) {
    ClassSearch& search = (*classes_)[c];
    search.fewest[0].fill(kUnreached);
    search.fewest[0][0] = 0;
    int reached = 0;  // the highest total so far
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      // The entries merged by tenths, each with its fewest changes.
      std::array<Step, kMostOptions> steps{};
      std::size_t count = 0;
      int highest = 0;
      for (const Option& option : OptionsAt(c, stage)) {
        if (!Allowed(stage, option.number)) continue;
        const int changes = ChangesOf(stage, option.number);
        Step* same = std::find_if(steps.begin(), steps.begin() + count,
                                  [&](const Step& step) { return step.tenths == option.tenths; });
        if (same == steps.begin() + count) {
          steps[count++] = {option.tenths, changes};
        } else {
          same->changes = std::min(same->changes, changes);
        }
        highest = std::max<int>(highest, option.tenths);
      }
      const Row& before = search.fewest[stage];
      Row& after = search.fewest[stage + 1];
      after.fill(kUnreached);
      for (std::size_t s = 0; s < count; ++s) {
        Relax(before.data(), after.data() + steps[s].tenths, static_cast<std::size_t>(reached) + 1,
              static_cast<Fewest>(steps[s].changes));
      }
      reached += highest;
    }
  }

  // Step 2: the best total over all classes with at most `most_changes` changes: for
  // Aim::kProbability its probability, then the fewest changes, then the highest total; for
  // Aim::kSafety its lowest probability against any of the enemy's items, then the fewest
  // changes, then its probability, then the highest total.
  void ChooseTotal(int most_changes, Aim aim) {
    if (aim == Aim::kSafety && !worst_known_) {
      for (int t = 0; t < kTotals; ++t) {
        if (fewest_[static_cast<std::size_t>(t)] < kUnreached) {
          worst_of_[static_cast<std::size_t>(t)] = Worst(t);
        }
      }
      worst_known_ = true;
    }
    bool found = false;
    double best = 0;
    double best_worst = 0;
    for (int t = 0; t < kTotals; ++t) {
      const int changes = fewest_[static_cast<std::size_t>(t)];
      if (changes > most_changes) continue;
      const double probability = probability_[static_cast<std::size_t>(t)];
      // The totals come in ascending order.
      bool better = false;
      if (aim == Aim::kProbability) {
        better =
            !found || Favours(probability, best) || (probability == best && changes <= changes_);
      } else {
        const double worst = worst_of_[static_cast<std::size_t>(t)];
        better = !found || worst > best_worst ||
                 (worst == best_worst &&
                  (changes < changes_ || (changes == changes_ && probability >= best)));
        if (better) best_worst = worst;
      }
      if (better) {
        found = true;
        best = probability;
        changes_ = changes;
        total_ = t;
      }
    }
    worst_ = best_worst;
    best_score_ = -1;
  }

  // Step 3: the exact sums on the ways to the chosen total with the fewest changes.
  void FollowWays(std::size_t c) {
    ClassSearch& search = (*classes_)[c];
    for (auto& row : search.on_way) row.fill(false);
    search.on_way[kStages][static_cast<std::size_t>(total_)] = true;
    for (std::size_t stage = kStages; stage-- > 0;) {
      for (int t = 0; t < kTotals; ++t) {
        if (!search.OnWay(stage + 1, t)) continue;
        const int after = search.Fewest(stage + 1, t);
        for (const Option& option : OptionsAt(c, stage)) {
          if (!Allowed(stage, option.number)) continue;
          const int before = t - option.tenths;
          if (before >= 0 &&
              search.Fewest(stage, before) + ChangesOf(stage, option.number) == after) {
            search.on_way[stage][static_cast<std::size_t>(before)] = true;
          }
        }
      }
    }
    search.sums[0] = {{0.0, 0}};
    for (std::size_t stage = 0; stage < kStages; ++stage) {
      std::vector<Sum>& next = search.sums[stage + 1];
      next.clear();
      for (const Sum& from : search.sums[stage]) {
        for (const Option& option : OptionsAt(c, stage)) {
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

  /// Whether entry `option` of a step, taken from total `from` to total `to`, is on a way to the
  /// chosen total with the fewest changes.
  bool Tight(const ClassSearch& search, std::size_t stage, int from, const Option& option,
             int to) const {
    return Allowed(stage, option.number) && search.OnWay(stage, from) &&
           search.OnWay(stage + 1, to) &&
           search.Fewest(stage, from) + ChangesOf(stage, option.number) ==
               search.Fewest(stage + 1, to);
  }

  static std::pair<std::vector<Sum>::const_iterator, std::vector<Sum>::const_iterator> SumsAt(
      const std::vector<Sum>& sums, int tenths) {
    // Ascending sums have ascending tenths.
    return std::equal_range(sums.begin(), sums.end(), Sum{0, tenths},
                            [](const Sum& a, const Sum& b) { return a.tenths < b.tenths; });
  }

  /// The steps chosen so far lie in class `c` and leave `sums` to the rest, all of `tenths`.
  struct Chosen {
    std::size_t c;
    int tenths;
    std::vector<double> sums;
  };

  // Step 4: the lowest numbers in the setup's order that reach the best final score.
  std::array<std::int16_t, kStages> LowestNumbers() const {
    std::array<std::int16_t, kStages> numbers{};
    Chosen chosen = LowestOfTheLastTwo(numbers);
    const ClassSearch& search = (*classes_)[chosen.c];
    for (std::size_t stage = kNextToLast; stage-- > 0;) {
      std::vector<double> before;
      for (const Option& option : OptionsAt(chosen.c, stage)) {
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
      if (before.empty()) std::abort();  // a fault of the search: every chosen sum has a way
      chosen.sums = std::move(before);
    }
    return numbers;
  }

  /// The setup's first two items, which are the bonus stage's last two steps: the lowest pair,
  /// the first compared first.
  Chosen LowestOfTheLastTwo(std::array<std::int16_t, kStages>& numbers) const {
    constexpr std::size_t kFirst = kSetupStages[0];
    constexpr std::size_t kSecond = kSetupStages[1];
    for (std::size_t c = 0; c < kWeaponClasses; ++c) {
      const ClassSearch& search = (*classes_)[c];
      if (!search.taken) continue;
      for (const Option& first : OptionsAt(c, kFirst)) {
        for (const Option& second : OptionsAt(c, kSecond)) {
          const Option& last = kFirst == kLastStage ? first : second;
          const Option& next = kFirst == kLastStage ? second : first;
          const int worn = total_ - last.tenths;
          const int tenths = worn - next.tenths;
          if (!Tight(search, kLastStage, worn, last, total_) ||
              !Tight(search, kNextToLast, tenths, next, worn)) {
            continue;
          }
          Chosen chosen{c, tenths, {}};
          const auto [from, to] = SumsAt(search.sums[kNextToLast], tenths);
          for (auto sum = from; sum != to; ++sum) {
            if (FinalScore(sum->sum + next.amount + last.amount) == best_score_) {
              chosen.sums.push_back(sum->sum);
            }
          }
          if (!chosen.sums.empty()) {
            numbers[kFirst] = first.number;
            numbers[kSecond] = second.number;
            return chosen;
          }
        }
      }
    }
    std::abort();  // a fault of the search: the best final score has a way
  }

  Side side_;
  const SideView& views_;
  std::unique_ptr<Classes> classes_;  // some 60 KB, too much for a small stack
  std::array<std::int16_t, kStages> current_{};
  std::array<std::uint64_t, kStages> allowed_{};  ///< a bit for each entry a step may take
  double other_score_ = 0;
  Comparisons own_;
  Comparisons other_;
  /// For each total: the fewest changes over all classes, its probability, its worst.
  std::array<Fewest, static_cast<std::size_t>(kTotals)> fewest_{};
  std::array<double, static_cast<std::size_t>(kTotals)> probability_{};
  std::array<double, static_cast<std::size_t>(kTotals)> worst_of_{};
  bool worst_known_ = false;
  int changes_ = 0;
  int total_ = 0;
  double worst_ = 0;
  double best_score_ = -1;
  std::optional<PlannedSet> last_;  ///< what the last Find found, for the total it chose
  int last_total_ = 0;
};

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

std::optional<PlannedSet> FindBestSet(const DuelSetup& setup, int most_changes) {
  const std::optional<Evaluation> now = EvaluateSetup(setup);
  if (!now) return std::nullopt;
  return SetSearch(setup, *now, Side::kUser).Find(setup, most_changes, Aim::kProbability);
}

std::optional<SafeSet> FindSafestSet(const DuelSetup& setup, int most_changes) {
  const std::optional<Evaluation> now = EvaluateSetup(setup);
  if (!now) return std::nullopt;
  SetSearch search(setup, *now, Side::kUser);
  PlannedSet set = search.Find(setup, most_changes, Aim::kSafety);
  return SafeSet{std::move(set), search.worst()};
}

std::optional<PlannedSet> FindStrongestAnswer(const DuelSetup& setup) {
  const std::optional<Evaluation> now = EvaluateSetup(setup);
  if (!now) return std::nullopt;
  return SetSearch(setup, *now, Side::kEnemy).Find(setup, kMostChanges, Aim::kProbability);
}

std::vector<HelpfulValue> FindHelpfulValues(const DuelSetup& setup) {
  std::vector<HelpfulValue> helpful;
  const std::optional<Evaluation> now = EvaluateSetup(setup);
  if (!now) return helpful;
  const Fighter& user = setup.Y.fighter;
  for (std::size_t f = 0; f < kFirstItemField; ++f) {
    const SetupField& field = kSetupOrder[f];
    const std::int32_t value = user.*field.value;
    // The probability is the same between the values where an outcome of the comparison may
    // change, so the least value that helps is one of those: a tie with the enemy's value and a
    // lead over it; for a record, a ratio meeting 0.5, 1 or 2 (within two either side of the
    // other value's half, double and whole) and no wins or losses at all.
    std::array<std::int32_t, 20> candidates{};
    std::size_t count = 0;
    const auto around = [&](std::int32_t x) {
      for (std::int32_t d = -2; d <= 2; ++d) candidates[count++] = x + d;
    };
    const bool wins = field.value == &Fighter::win;
    if (field.value != &Fighter::loose) {
      candidates[count++] = setup.E.fighter.*field.value;
      candidates[count++] = setup.E.fighter.*field.value + 1;
    }
    if (wins || field.value == &Fighter::loose) {
      const std::int32_t other = wins ? user.loose : user.win;
      candidates[count++] = 0;  // no wins or no losses
      candidates[count++] = 1;
      around(other / 2);
      around(other);
      around(2 * other);
    }
    std::optional<HelpfulValue> least;
    for (std::size_t i = 0; i < count; ++i) {
      const std::int32_t candidate = candidates[i];
      if (candidate <= value || candidate > field.highest()) continue;
      if (least && candidate >= least->value) continue;
      DuelSetup raised = setup;
      field.In(raised.Y) = static_cast<std::int16_t>(candidate);
      const double probability = EvaluateSetup(raised)->probability();
      if (probability > now->probability()) {
        least = HelpfulValue{f, static_cast<std::int16_t>(candidate), probability};
      }
    }
    if (least) helpful.push_back(*least);
  }
  return helpful;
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
  // One kind of test for every search, so that each way's search is built once.
  struct Wanted {
    double now;
    int sense;  ///< 1: higher, -1: lower, 0: any change
    bool operator()(double probability) const {
      return sense > 0 ? probability > now : sense < 0 ? probability < now : probability != now;
    }
  };
  const Wanted higher{now, 1};
  const Wanted lower{now, -1};
  const Wanted changed{now, 0};
  // Raised by more than 6.6 times the enemy's score, the user's is in the highest band (or beats
  // a score of 0); raised by more than 2.6 times the user's, the enemy's gives the lowest (or 20
  // against a score of 0). Lowered by more than itself, a score is 0.
  BandDistances distances;
  const std::int64_t rise_limit = Beyond(user ? 6.6 * Eres : 2.6 * Yres);
  const std::int64_t fall_limit = Beyond(own);
  if (user) {
    distances.rise = FirstStep(raised, rise_limit, higher);
    distances.fall = FirstStep(lowered, fall_limit, lower);
  } else {
    distances.rise = FirstStep(raised, rise_limit, lower);
    distances.fall = FirstStep(lowered, fall_limit, higher);
  }
  // The first change either way, where it goes against the side.
  const std::optional<BandStep> first_rise = FirstStep(raised, rise_limit, changed);
  const std::optional<BandStep> first_fall = FirstStep(lowered, fall_limit, changed);
  if (first_rise && (!distances.rise || first_rise->tenths < distances.rise->tenths)) {
    distances.rise_against = first_rise;
  }
  if (first_fall && (!distances.fall || first_fall->tenths < distances.fall->tenths)) {
    distances.fall_against = first_fall;
  }
  distances.nothing_to_lose = own == 0;
  return distances;
}

std::optional<Plan> PlanFor(const DuelSetup& setup) {
  const std::optional<Evaluation> now = EvaluateSetup(setup);
  if (!now) return std::nullopt;
  SetSearch user(setup, *now, Side::kUser);
  std::optional<Plan> plan(std::in_place);
  // Each limit's set, found once for each total and count of changes it chooses.
  for (int k = 0; k <= kMostChanges; ++k) {
    PlannedSet& step = plan->way_up[static_cast<std::size_t>(k)];
    step = user.Find(setup, k, Aim::kProbability);
  }
  plan->safest.set = user.Find(setup, kMostChanges, Aim::kSafety);
  plan->safest.worst = user.worst();
  plan->answer = SetSearch(setup, *now, Side::kEnemy).Find(setup, kMostChanges, Aim::kProbability);
  plan->distances = DistancesToBands(now->Yres, now->Eres);
  plan->helpful = FindHelpfulValues(setup);
  for (Side side : kSides) {
    const double score = side == Side::kUser ? now->Yres : now->Eres;
    for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
      const SetupField& field = kSetupOrder[f];
      FieldFigures& figures = plan->options[side == Side::kUser ? 0 : 1][f - kFirstItemField];
      DuelSetup changed = setup;
      for (int n = field.lowest(); n <= field.highest(); ++n) {
        field.In(changed[side]) = static_cast<std::int16_t>(n);
        const Evaluation with = *EvaluateSetup(changed);
        figures.push_back(
            {with.probability(), (side == Side::kUser ? with.Yres : with.Eres) - score});
      }
    }
  }
  return plan;
}

}  // namespace duelcalc
