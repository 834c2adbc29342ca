// The searches against one that tries every set: too slow for the test suite (half a second a
// search in a debug build), so .ci/run runs it after the suite.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "plan_ranking.h"
#include "present/setup_link.h"

namespace duelcalc {
namespace {

// For each weapon, the other seven categories are taken in the order their amounts are added, and
// sets that reach the same sum are merged, keeping the fewest changes and then the lowest numbers,
// the later categories compared first (the setup's order runs backwards through them). Every
// merged set then meets every armour, and each of those is scored by EvaluateSetup.
constexpr std::array<std::int16_t Equipment::*, 7> kAddedFirst = {
    &Equipment::sergi, &Equipment::amylet, &Equipment::ring, &Equipment::gloves,
    &Equipment::shoes, &Equipment::shield, &Equipment::hat,
};

const SetupField& FieldOf(std::int16_t Equipment::*item) {
  for (const SetupField& field : kSetupOrder) {
    if (field.item == item) return field;
  }
  ADD_FAILURE();
  return kSetupOrder[kFirstItemField];
}

struct Partial {
  int changes = 0;
  std::array<std::int16_t, kAddedFirst.size()> numbers{};  // in kAddedFirst's order
};

bool Better(const Partial& a, const Partial& b) {
  if (a.changes != b.changes) return a.changes < b.changes;
  for (std::size_t i = a.numbers.size(); i-- > 0;) {
    if (a.numbers[i] != b.numbers[i]) return a.numbers[i] < b.numbers[i];
  }
  return false;
}

Ranked TryEverySet(const DuelSetup& setup, Side side) {
  const Equipment& now = setup[side].equipment;
  const SetupField& weapons = FieldOf(&Equipment::weapon);
  const SetupField& armours = FieldOf(&Equipment::armor);
  std::optional<Ranked> best;
  for (std::int16_t weapon = weapons.lowest(); weapon <= weapons.highest(); ++weapon) {
    std::map<double, Partial> sums = {{0.0, Partial{}}};
    for (std::size_t k = 0; k < kAddedFirst.size(); ++k) {
      const SetupField& field = FieldOf(kAddedFirst[k]);
      std::map<double, Partial> next;
      for (const auto& [sum, partial] : sums) {
        for (std::int16_t n = field.lowest(); n <= field.highest(); ++n) {
          double added = sum;
          if (n != field.highest()) {  // the last entry is none and adds nothing
            added += field.category->items[static_cast<std::size_t>(n - 1)].AmountFor(side, weapon);
          }
          Partial extended = partial;
          extended.numbers[k] = n;
          extended.changes += n != now.*kAddedFirst[k] ? 1 : 0;
          const auto [at, inserted] = next.try_emplace(added, extended);
          if (!inserted && Better(extended, at->second)) at->second = extended;
        }
      }
      sums = std::move(next);
    }
    for (std::int16_t armour = armours.lowest(); armour <= armours.highest(); ++armour) {
      for (const auto& [sum, partial] : sums) {
        Equipment equipment = now;
        equipment.weapon = weapon;
        equipment.armor = armour;
        for (std::size_t k = 0; k < kAddedFirst.size(); ++k) {
          equipment.*kAddedFirst[k] = partial.numbers[k];
        }
        const std::optional<Ranked> ranked = RankOf(setup, side, equipment);
        if (!best || Beats(side, *ranked, *best)) best = ranked;
      }
    }
  }
  return *best;
}

// Each case holds what makes a search hard; the test checks that it does.
struct Case {
  const char* what;
  const char* code;
};

constexpr Case kCases[] = {
    // The best set's club makes the helmet worth 6.8, not 3.8, and the gloves nothing.
    {"a weapon that changes other items' worth",
     "v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11"},
    // The user's 28.9 against 58.1 gives 29%; one change to 57.6 gives the enemy 25%.
    {"the 29% below the 25%",
     "v1/-2697,25188,-1,14317,-1,0,6,3,3,6,2,3,4,8,9/"
     "-1,3356,-26713,-29956,2,3,28,20,10,4,3,2,7,6,9"},
    // The best set's 65.2 against 23.1 gives 66% in the range above 2.8, up to 3, which has no
    // band.
    {"a range without a band",
     "v1/2,7369,0,16935,-15047,0,7,2,12,6,3,10,8,8,2/24918,3,2,-2,0,3,30,3,1,4,3,7,4,2,7"},
    // The enemy wears nothing and wins nothing: a score of 0 gives 100%, any item less.
    {"the enemy's score of 0",
     "v1/20,20,20,20,10,1,17,10,9,2,3,8,7,9,10/1,1,1,1,0,5,0,0,12,7,4,10,8,10,11"},
    // The user's score of 0 gives 20%, where a small one gives 1%.
    {"the user's score of 0",
     "v1/1,1,1,1,0,5,0,0,12,7,4,10,8,10,11/20,20,20,20,10,1,36,20,11,7,4,6,5,10,11"},
    // The enemy's answers of 56.7 with the fewest changes end in different last bits.
    {"final scores of one total that differ in the last bits",
     "v1/1173,9823,22448,1,2,1,34,18,1,5,2,3,1,4,7/4261,-17402,0,2,30755,1,16,9,8,2,3,3,3,7,6"},
};

TEST(PlanExhaustive, EachCaseIsWhatItSays) {
  const auto setup = [](std::size_t i) { return ReadSetupLink(kCases[i].code).setup; };
  const auto now = [&](std::size_t i) { return *EvaluateSetup(setup(i)); };
  const PlannedSet best = *FindBestSet(setup(0));
  EXPECT_NE(best.equipment.weapon, setup(0).Y.equipment.weapon);
  const PlannedSet dip = *FindStrongestAnswer(setup(1));
  EXPECT_EQ(now(1).probability(), 29);
  EXPECT_EQ(dip.evaluation.probability(), 25);
  EXPECT_LT(dip.evaluation.Eres, now(1).Eres);
  const PlannedSet no_band = *FindBestSet(setup(2));
  EXPECT_EQ(no_band.evaluation.probability(), 66);
  EXPECT_FALSE(no_band.evaluation.mapping.band.has_own_percent);
  EXPECT_EQ(now(3).Eres, 0);
  EXPECT_EQ(now(3).probability(), 100);
  EXPECT_NE(FindStrongestAnswer(setup(3))->changes, 0);
  EXPECT_EQ(now(4).Yres, 0);
  EXPECT_EQ(now(4).probability(), 20);
  const Ranked ends = Found(setup(5), Side::kEnemy);
  const Ranked rival = *RankOf(setup(5), Side::kEnemy, {28, 9, 10, 6, 3, 3, 7, 7, 6});
  EXPECT_EQ(rival.probability, ends.probability);
  EXPECT_EQ(rival.changes, ends.changes);
  EXPECT_LT(rival.score, ends.score);
  EXPECT_GT(rival.score, ends.score - 1e-12);
}

TEST(PlanExhaustive, NoSetBeatsTheSearch) {
  for (const Case& c : kCases) {
    const LinkReading reading = ReadSetupLink(c.code);
    ASSERT_EQ(reading.fault, LinkFault::kNone) << c.code;
    for (Side side : kSides) {
      SCOPED_TRACE(testing::Message() << c.what << (side == Side::kUser ? ", user" : ", enemy"));
      const Ranked found = Found(reading.setup, side);
      const Ranked expected = TryEverySet(reading.setup, side);
      EXPECT_EQ(found.probability, expected.probability);
      EXPECT_EQ(found.changes, expected.changes);
      EXPECT_EQ(found.score, expected.score);
      EXPECT_EQ(found.numbers, expected.numbers);
    }
  }
}

// Every final score the enemy's items can give, whatever the enemy wears: the sums of every
// choice of items, merged where equal, each with the enemy's additions from the comparison.
std::set<double> EveryEnemyScore(const DuelSetup& setup) {
  const SetupField& weapons = FieldOf(&Equipment::weapon);
  const SetupField& armours = FieldOf(&Equipment::armor);
  std::set<double> scores;
  for (std::int16_t weapon = weapons.lowest(); weapon <= weapons.highest(); ++weapon) {
    std::set<double> sums = {0.0};
    for (std::size_t k = 0; k < kAddedFirst.size(); ++k) {
      const SetupField& field = FieldOf(kAddedFirst[k]);
      std::set<double> next;
      for (const double sum : sums) {
        for (std::int16_t n = field.lowest(); n <= field.highest(); ++n) {
          next.insert(n == field.highest()
                          ? sum
                          : sum + field.category->items[static_cast<std::size_t>(n - 1)].AmountFor(
                                      Side::kEnemy, weapon));
        }
      }
      sums = std::move(next);
    }
    for (std::int16_t armour = armours.lowest(); armour <= armours.highest(); ++armour) {
      const double worth =
          armour == 0 ? 0.0
                      : armours.category->items[static_cast<std::size_t>(armour - 1)].AmountFor(
                            Side::kEnemy, weapon);
      const double wielded =
          weapon == 0 ? 0.0
                      : weapons.category->items[static_cast<std::size_t>(weapon - 1)].AmountFor(
                            Side::kEnemy, weapon);
      for (double sum : sums) {
        double user = 0;
        if (weapon != 0) sum += wielded;  // in the order of the bonus stage
        if (armour != 0) sum += worth;
        CompareFighters(setup.Y.fighter, setup.E.fighter, user, sum);
        scores.insert(sum);
      }
    }
  }
  return scores;
}

/// A setup whose user owns, besides the worn entry and none, two entries of each menu at random.
DuelSetup OwningFew(DuelSetup setup, std::mt19937& random) {
  setup.owned.Clear();
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const SetupField& field = kSetupOrder[f];
    std::uniform_int_distribution<int> entry(field.lowest(), field.highest());
    for (int i = 0; i < 2; ++i) {
      setup.owned.Set(f - kFirstItemField, static_cast<std::int16_t>(entry(random)), true);
    }
  }
  return setup;
}

// With a few owned items every set of them can be tried: the way up, each limit's best set, and
// the safest set against every score the enemy's items can give.
TEST(PlanExhaustive, OwnedItemsTheWayUpAndTheSafestSet) {
  std::mt19937 random(25);
  for (const Case& c : kCases) {
    const DuelSetup setup = OwningFew(ReadSetupLink(c.code).setup, random);
    SCOPED_TRACE(testing::Message() << c.what << ": " << SetupCode(setup));
    const std::set<double> enemy = EveryEnemyScore(setup);
    // Every owned set, ranked; and its lowest probability against any enemy.
    std::vector<std::vector<std::int16_t>> owned(kItems);
    for (std::size_t i = 0; i < kItems; ++i) {
      const std::size_t f = kFirstItemField + i;
      for (int n = kSetupOrder[f].lowest(); n <= kSetupOrder[f].highest(); ++n) {
        if (Owns(setup, f, static_cast<std::int16_t>(n))) {
          owned[i].push_back(static_cast<std::int16_t>(n));
        }
      }
    }
    std::array<std::optional<Ranked>, kMostChanges + 1> best;
    std::optional<Ranked> safest;
    double safest_worst = -1;
    std::map<double, double> worst_of;  // by the user's final score
    std::array<std::size_t, kItems> at{};
    for (;;) {
      Equipment equipment = setup.Y.equipment;
      for (std::size_t i = 0; i < kItems; ++i) {
        equipment.*kSetupOrder[kFirstItemField + i].item = owned[i][at[i]];
      }
      const Ranked ranked = *RankOf(setup, Side::kUser, equipment);
      for (int k = ranked.changes; k <= kMostChanges; ++k) {
        std::optional<Ranked>& limit = best[static_cast<std::size_t>(k)];
        if (!limit || Beats(Side::kUser, ranked, *limit)) limit = ranked;
      }
      auto [worst, added] = worst_of.try_emplace(ranked.score, 101.0);
      if (added) {
        for (const double score : enemy) {
          worst->second = std::min(worst->second, MapProbability(ranked.score, score));
        }
      }
      // The highest worst, then the fewest changes, then as the best set's ties.
      const auto safer = [&] {
        if (worst->second != safest_worst) return worst->second > safest_worst;
        if (ranked.changes != safest->changes) return ranked.changes < safest->changes;
        return Beats(Side::kUser, ranked, *safest);
      };
      if (!safest || safer()) {
        safest = ranked;
        safest_worst = worst->second;
      }
      std::size_t i = 0;
      while (i < kItems && ++at[i] == owned[i].size()) at[i++] = 0;
      if (i == kItems) break;
    }
    for (int k = 0; k <= kMostChanges; ++k) {
      const PlannedSet found = *FindBestSet(setup, k);
      const Ranked& expected = *best[static_cast<std::size_t>(k)];
      EXPECT_EQ(found.evaluation.probability(), expected.probability) << k;
      EXPECT_EQ(found.changes, expected.changes) << k;
      EXPECT_EQ(NumbersOf(found.equipment), expected.numbers) << k;
    }
    const SafeSet found = *FindSafestSet(setup);
    EXPECT_EQ(found.worst, safest_worst);
    EXPECT_EQ(found.set.changes, safest->changes);
    EXPECT_EQ(found.set.evaluation.probability(), safest->probability);
    EXPECT_EQ(NumbersOf(found.set.equipment), safest->numbers);
    // The set worn now holds at worst the strongest answer's figure.
    const std::optional<Ranked> worn = RankOf(setup, Side::kUser, setup.Y.equipment);
    EXPECT_EQ(worst_of.at(worn->score), FindStrongestAnswer(setup)->evaluation.probability());
  }
}

}  // namespace
}  // namespace duelcalc
