#include "present/breakdown.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "evaluation/additions.h"
#include "present/result.h"
#include "present/setup_link.h"
#include "text/text.h"

namespace duelcalc {
namespace {

// The text, in the dialogue's words: the items of each side, the comparisons, the totals, and
// what the quotient comes to.
constexpr std::array<Text, 2> kSideHeadings = {"СВОЙ БОЕЦ:\n"_text, "ВРАГ:\n"_text};
constexpr Text kHeading = "\nОТКУДА ЭТА ВЕРОЯТНОСТЬ\n"_text;
constexpr Text kIndent = "  "_text;
constexpr Text kItemsTotal = "ЗА СНАРЯЖЕНИЕ"_text;
constexpr Text kNoItems = "НИЧЕГО ИЗ СНАРЯЖЕНИЯ НЕ ДОБАВЛЯЕТ ОЧКОВ\n"_text;
constexpr Text kComparisonHeading = "СРАВНЕНИЕ БОЙЦОВ:"_text;
constexpr Text kUserColumn = "СВОЙ"_text;
constexpr Text kEnemyColumn = "ВРАГ"_text;
constexpr Text kTotals = "ИТОГО ОЧКОВ"_text;
constexpr Text kCodeLabel = "КОД ПОЕДИНКА: "_text;
constexpr Text kSteps =
    "ВЕРОЯТНОСТЬ МЕНЯЕТСЯ СТУПЕНЯМИ, ОТ ПОЛОСЫ К ПОЛОСЕ: ПОКА ОТНОШЕНИЕ ОЧКОВ\n"
    "ОСТАЕТСЯ В СВОЕЙ ПОЛОСЕ, ВЕРОЯТНОСТЬ ТА ЖЕ.\n"_text;

/// Where the amounts stand: a label fills the line up to kAmountColumn, and each amount takes
/// kAmountWidth, right-aligned.
constexpr std::size_t kAmountColumn = 56;
constexpr std::size_t kAmountWidth = 8;

bool FromItem(const Addition& addition) {
  return CategoryOf(addition.source) != nullptr;
}

double ItemsScore(const Evaluation& evaluation, Side side) {
  return side == Side::kUser ? evaluation.Yitems : evaluation.Eitems;
}

double FinalScore(const Evaluation& evaluation, Side side) {
  return side == Side::kUser ? evaluation.Yres : evaluation.Eres;
}

/// Appends texts and amounts, keeping count of the column the line has reached.
class TextWriter {
 public:
  explicit TextWriter(std::string& out) : out_(out) {}

  void Put(Text text) {
    out_ += text;
    column_ = text.ends_with('\n') ? 0 : column_ + text.size();
  }

  /// Blanks up to `column`, or one blank if the line is there already.
  void To(std::size_t column) {
    static constexpr Text kBlanks = kRepeat<' ', 80>;
    const std::size_t blanks = column > column_ ? column - column_ : 1;
    Put(kBlanks.substr(0, std::min(blanks, kBlanks.size())));
  }

  /// An amount in the amount column, or in the `index`th after it.
  void Amount(std::size_t index, double amount, bool sign) {
    digits_.clear();
    AppendAmount(digits_, amount, Wording::kTerminal, sign);
    To(kAmountColumn + (index + 1) * kAmountWidth - digits_.size());
    Put(digits_);
  }

 private:
  std::string& out_;
  std::size_t column_ = 0;
  std::string digits_;
};

}  // namespace

void AppendBreakdown(std::string& out, const Evaluation& evaluation) {
  TextWriter text(out);
  text.Put(kHeading);
  for (Side side : kSides) {
    text.Put(kSideHeadings[static_cast<std::size_t>(side)]);
    bool any = false;
    for (const Addition& addition : evaluation.additions.entries()) {
      if (addition.side != side || !FromItem(addition)) continue;
      any = true;
      text.Put(kIndent);
      text.Put(SourceName(addition.source));
      text.Put(": "_text);
      text.Put(AdditionName(addition));
      text.Amount(0, addition.amount, true);
      text.Put("\n"_text);
    }
    if (!any) {
      text.Put(kIndent);
      text.Put(kNoItems);
    }
    text.Put(kIndent);
    text.Put(kItemsTotal);
    text.Amount(0, ItemsScore(evaluation, side), false);
    text.Put("\n"_text);
  }

  // One row per comparison, the user's share and the enemy's in two columns.
  text.Put(kComparisonHeading);
  text.To(kAmountColumn + kAmountWidth - kUserColumn.size());
  text.Put(kUserColumn);
  text.To(kAmountColumn + 2 * kAmountWidth - kEnemyColumn.size());
  text.Put(kEnemyColumn);
  text.Put("\n"_text);
  const auto entries = evaluation.additions.entries();
  for (std::size_t i = 0; i < entries.size();) {
    if (FromItem(entries[i])) {
      ++i;
      continue;
    }
    const Source source = entries[i].source;
    text.Put(kIndent);
    text.Put(SourceName(source));
    for (; i < entries.size() && entries[i].source == source; ++i) {
      text.Amount(static_cast<std::size_t>(entries[i].side), entries[i].amount, true);
    }
    text.Put("\n"_text);
  }
  text.Put(kTotals);
  for (Side side : kSides) {
    text.Amount(static_cast<std::size_t>(side), FinalScore(evaluation, side), false);
  }
  text.Put("\n"_text);

  AppendVerdict(out, evaluation, Wording::kTerminal);
  out += kSteps;
}

void AppendExplanation(std::string& out, const DuelSetup& setup) {
  const std::optional<Evaluation> evaluation = EvaluateSetup(setup);
  if (!evaluation) return;
  AppendBreakdown(out, *evaluation);
  out += kCodeLabel;
  out += SetupCode(setup);
  out += '\n';
}

}  // namespace duelcalc
