#include "evaluation/comparison.h"

#include <array>

namespace duelcalc {
namespace {

/// Which score a comparison raises.
enum class Lead : std::uint8_t { kUser, kEnemy, kTie };

struct Outcome {
  Lead lead;
  double bonus;  ///< unused for a tie
};

/// Scores one comparison: the bonus to the score of the side ahead; a tie adds 0.1 to Yres, then
/// 0.1 to Eres.
class Award {
 public:
  Award(double& Yres, double& Eres, Additions* log) : Yres_(Yres), Eres_(Eres), log_(log) {}

  void operator()(Outcome outcome, Source source) {
    switch (outcome.lead) {
      case Lead::kUser:
        Add(Side::kUser, outcome.bonus, source);
        break;
      case Lead::kEnemy:
        Add(Side::kEnemy, outcome.bonus, source);
        break;
      case Lead::kTie:
        Add(Side::kUser, kTieBonus, source);
        Add(Side::kEnemy, kTieBonus, source);
        break;
    }
  }

 private:
  void Add(Side side, double amount, Source source) {
    (side == Side::kUser ? Yres_ : Eres_) += amount;
    if (log_ != nullptr) log_->Add({source, side, 0, amount});
  }

  double& Yres_;
  double& Eres_;
  Additions* log_;
};

Outcome Compare(std::int16_t user, std::int16_t enemy, double bonus) {
  if (user == enemy) return {Lead::kTie, 0};
  return {user > enemy ? Lead::kUser : Lead::kEnemy, bonus};
}

/// Judges a fighter's wins / losses against the limits 2, 1 and 0.5: a strong record raises the
/// fighter's own side, a weak one the other. With no losses there is no ratio, and none is
/// formed: more than 0 wins counts as 2 or more, fewer as less than 0.5, and none as a tie.
Outcome JudgeRecord(const Fighter& fighter, Lead own, Lead other) {
  if (fighter.loose == 0) {
    if (fighter.win == 0) return {Lead::kTie, 0};
    return {fighter.win > 0 ? own : other, kStrongRecord};
  }
  const double wl = static_cast<double>(fighter.win) / static_cast<double>(fighter.loose);
  if (wl >= 2) return {own, kStrongRecord};
  if (wl > 1) return {own, kFairRecord};
  if (wl == 1) return {Lead::kTie, 0};
  if (wl >= 0.5) return {other, kFairRecord};
  return {other, kStrongRecord};
}

}  // namespace

void CompareFighters(const Fighter& Y, const Fighter& E, double& Yres, double& Eres,
                     Additions* log) {
  Award award(Yres, Eres, log);
  for (const Comparison& c : kComparisons)
    award(Compare(Y.*c.value, E.*c.value, c.bonus), c.source);
  award(JudgeRecord(Y, Lead::kUser, Lead::kEnemy), Source::kUserRecord);
  award(JudgeRecord(E, Lead::kEnemy, Lead::kUser), Source::kEnemyRecord);
}

}  // namespace duelcalc
