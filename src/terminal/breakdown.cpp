/*
 * Turns one finished Evaluation into a breakdown for people, as aligned Windows-1251 text, and
 * into one for programs, as UTF-8 JSON. Neither form recomputes a score: both read the additions,
 * the scores and the mapping as the evaluation left them. The text passes through a TextWriter,
 * whose running column places the amounts, while the JSON is appended to the caller's string. Both
 * take item names from AdditionName and unrounded numbers from WriteNumber. Several tables are
 * indexed by the value of a Side or a Decision, so their order must follow those enumerations.
 */
#include "terminal/breakdown.h"

#include <array>
#include <charconv>
#include <optional>
#include <ostream>
#include <string_view>

#include "base/windows1251.h"

namespace duelcalc {
namespace {

// ---------------------------------------------------------------------------------------------
// The facts both forms share.

/// A side's additions from its items, in the order they were made.
template <class Visit>
void ForEachItem(const Evaluation& evaluation, Side side, Visit visit) {
  for (const Addition& addition : evaluation.additions.entries()) {
    // Additions that come from comparisons are passed over here; the text gives them a table of
    // their own.
    if (addition.side == side && FromItem(addition)) visit(addition);
  }
}

double ItemsScore(const Evaluation& evaluation, Side side) {
  return side == Side::kUser ? evaluation.Yitems : evaluation.Eitems;
}

double FinalScore(const Evaluation& evaluation, Side side) {
  return side == Side::kUser ? evaluation.Yres : evaluation.Eres;
}

// ---------------------------------------------------------------------------------------------
// The text, in the dialogue's words: the items of each side, the comparisons, the totals, and
// what the quotient comes to:
//
//   СВОЙ БОЕЦ:
//     СЕРЬГИ: СЕРЬГИ ...                                           +6.0
//     ...
//     ЗА СНАРЯЖЕНИЕ                                                45.8

constexpr std::array<Text, 2> kSideHeadings = {"СВОЙ БОЕЦ:\n"_text, "ВРАГ:\n"_text};
constexpr Text kHeading = "\nОТКУДА ЭТА ВЕРОЯТНОСТЬ\n"_text;
constexpr Text kIndent = "  "_text;
constexpr Text kItemsTotal = "ЗА СНАРЯЖЕНИЕ"_text;
constexpr Text kNoItems = "НИЧЕГО ИЗ СНАРЯЖЕНИЯ НЕ ДОБАВЛЯЕТ ОЧКОВ\n"_text;
constexpr Text kComparisonHeading = "СРАВНЕНИЕ БОЙЦОВ:"_text;
constexpr Text kUserColumn = "СВОЙ"_text;
constexpr Text kEnemyColumn = "ВРАГ"_text;
constexpr Text kTotals = "ИТОГО ОЧКОВ"_text;

// The pieces from here to kPercentEnd join into one sentence, for example "ОТНОШЕНИЕ ОЧКОВ 13.0 /
// 10.0 = 1.3000: БОЛЬШЕ 1.2 И НЕ БОЛЬШЕ 1.4, ЭТО 52%."
constexpr Text kQuotient = "ОТНОШЕНИЕ ОЧКОВ "_text;
constexpr Text kFromOneUp = ": ОТ 1 ДО 1.2 ВКЛЮЧИТЕЛЬНО"_text;
constexpr Text kAbove = ": БОЛЬШЕ "_text;
constexpr Text kAndAtMost = " И НЕ БОЛЬШЕ "_text;
constexpr Text kAtLeast = ": НЕ МЕНЬШЕ "_text;
constexpr Text kAndBelow = " И МЕНЬШЕ "_text;
constexpr Text kBelow = ": МЕНЬШЕ "_text;
constexpr Text kThatIs = ", ЭТО "_text;
constexpr Text kPercentEnd = "%.\n"_text;
constexpr Text kNoOwnPercent =
    "У ЭТОЙ ПОЛОСЫ НЕТ СВОЕГО ПРОЦЕНТА: ОНА БЕРЕТ ПРОЦЕНТ ПОЛОСЫ НИЖЕ.\n"_text;
constexpr Text kSteps =
    "ВЕРОЯТНОСТЬ МЕНЯЕТСЯ СТУПЕНЯМИ, ОТ ПОЛОСЫ К ПОЛОСЕ: ПОКА ОТНОШЕНИЕ ОЧКОВ\n"
    "ОСТАЕТСЯ В СВОЕЙ ПОЛОСЕ, ВЕРОЯТНОСТЬ ТА ЖЕ.\n"_text;

/// The tests that decide without a quotient, by Decision.
constexpr std::array<Text, 3> kDecided = {
    "ОЧКИ РАВНЫ, ОТНОШЕНИЕ НЕ НУЖНО: "_text,
    "У ВРАГА 0 ОЧКОВ, ОТНОШЕНИЕ НЕ НУЖНО: "_text,
    "У СВОЕГО БОЙЦА 0 ОЧКОВ, ОТНОШЕНИЕ НЕ НУЖНО: "_text,
};

/// Where the amounts stand: a label fills the line up to kAmountColumn, and each amount takes
/// kAmountWidth, right-aligned.
constexpr std::size_t kAmountColumn = 56;
// Amounts therefore end at column 64 for the first column and at column 72 for the second.
constexpr std::size_t kAmountWidth = 8;

// Keeps count of the characters written since the last line end, so that amounts can be aligned
// after labels of differing length. The count holds only while all output goes through Put.
class TextWriter {
 public:
  explicit TextWriter(std::ostream& out) : out_(out) {}

  void Put(Text text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    // One byte is one character in Windows-1251, so the size is the width. Only a newline at the
    // very end resets the column: a text with a newline inside must also end with one, as kHeading
    // does.
    column_ = text.ends_with('\n') ? 0 : column_ + text.size();
  }

  /// A number to `places` decimals, rounded: "45.8", "1.2530".
  void Fixed(double number, int places) {
    std::array<char, kNumberRoom> digits;
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                            std::chars_format::fixed, places);
    Put(Text(digits.data(),
             error == std::errc() ? static_cast<std::size_t>(end - digits.data()) : 0));
  }

  // Used for band limits and percentages, which read as "1.2" or "3" with no padding zeros.
  void Shortest(double number) {
    std::array<char, kNumberRoom> digits;
    Put(Text(digits.data(),
             static_cast<std::size_t>(WriteNumber(digits.data(), number) - digits.data())));
  }

  /// Blanks up to `column`, or one blank if the line is there already.
  void To(std::size_t column) {
    static constexpr Text kBlanks = kRepeat<' ', 80>;
    // The comparison comes before the subtraction because these are unsigned: a label already past
    // the column would otherwise wrap round to a huge count. The single blank keeps a long name
    // apart from its amount, which then moves right.
    const std::size_t blanks = column > column_ ? column - column_ : 1;
    Put(kBlanks.substr(0, std::min(blanks, kBlanks.size())));
  }

  /// An amount in the next column after `label`'s: the amount column, then each one after it.
  void Amount(std::size_t index, double amount, bool sign) {
    std::array<char, kNumberRoom> digits;
    char* first = digits.data();
    // The sign takes the first place in the buffer, so the size below, counted from the start of
    // the buffer, includes it.
    if (sign) *first++ = '+';
    const auto [end, error] =
        std::to_chars(first, digits.data() + digits.size(), amount, std::chars_format::fixed, 1);
    const std::size_t size =
        error == std::errc() ? static_cast<std::size_t>(end - digits.data()) : 0;
    // Starts the amount so that its last digit meets the column's right edge: "+6.0" at index 0
    // starts at 56 + 8 - 4 = 60 and ends at 64.
    To(kAmountColumn + (index + 1) * kAmountWidth - size);
    Put(Text(digits.data(), size));
  }

 private:
  std::ostream& out_;
  std::size_t column_ = 0;
};

void WriteBand(TextWriter& text, const Mapping& mapping) {
  const Band& band = mapping.band;
  // This band must be tested first, since its lower limit would also pass the next test, and it
  // alone above 1 includes its lower limit.
  if (band.lower == 1 && band.upper == 1.2) {
    text.Put(kFromOneUp);
  } else if (band.lower >= 1) {
    // From 1 up, the lower limit is outside the band and the upper one inside: 1.2 to 1.4 reads
    // "more than 1.2 and at most 1.4".
    text.Put(kAbove);
    text.Shortest(band.lower);
    // An upper limit of 0 marks the top band, which has no end.
    if (band.upper != 0) {
      text.Put(kAndAtMost);
      text.Shortest(band.upper);
    }
  } else if (band.lower > 0) {
    // Below 1 the inclusion turns round: 0.9 to 1 holds 0.9 but not 1.
    text.Put(kAtLeast);
    text.Shortest(band.lower);
    text.Put(kAndBelow);
    text.Shortest(band.upper);
  } else {
    text.Put(kBelow);
    text.Shortest(band.upper);
  }
}

// ---------------------------------------------------------------------------------------------
// The JSON.

/// Appends a Windows-1251 text as a JSON string in UTF-8.
void AppendString(std::string& json, Text text) {
  json += '"';
  for (const char c : text) {
    // The cast keeps bytes from 0x80 up, the Cyrillic letters among them, from turning negative
    // where char is signed.
    const char32_t code_point = windows1251::CodePoint(static_cast<unsigned char>(c));
    if (code_point == '"' || code_point == '\\') {
      json += '\\';
      json += c;
    } else if (code_point < 0x20 || code_point == 0) {
      static constexpr std::string_view kHex = "0123456789abcdef";
      json += "\\u00";
      json += kHex[(code_point >> 4) & 0xF];
      json += kHex[code_point & 0xF];
    } else if (code_point < 0x80) {
      json += c;
    } else if (code_point < 0x800) {
      // Two bytes, which cover the Cyrillic letters: М, U+041C, becomes D0 9C.
      json += static_cast<char>(0xC0 | (code_point >> 6));
      json += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
      // Three bytes are enough for the rest of Windows-1251: №, U+2116, becomes E2 84 96.
      json += static_cast<char>(0xE0 | (code_point >> 12));
      json += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
      json += static_cast<char>(0x80 | (code_point & 0x3F));
    }
  }
  json += '"';
}

void AppendJsonNumber(std::string& json, double number) {
  std::array<char, kNumberRoom> digits;
  json.append(digits.data(), WriteNumber(digits.data(), number));
}

// Indexed by Decision, like kDecided, but with a fourth entry for the quotient.
constexpr std::array<std::string_view, 4> kDecisionNames = {"equal_scores", "no_enemy_score",
                                                            "no_user_score", "quotient"};

void AppendSide(std::string& json, const Evaluation& evaluation, Side side) {
  json += "{\"items\":";
  AppendJsonNumber(json, ItemsScore(evaluation, side));
  json += ",\"score\":";
  AppendJsonNumber(json, FinalScore(evaluation, side));
  json += ",\"additions\":[";
  bool first = true;
  // Unlike the text, this lists item additions and comparisons together, in the order they were
  // made.
  for (const Addition& addition : evaluation.additions.entries()) {
    if (addition.side != side) continue;
    if (!first) json += ',';
    first = false;
    json += "{\"source\":";
    AppendString(json, SourceName(addition.source));
    json += ",\"name\":";
    AppendString(json, AdditionName(addition));
    json += ",\"amount\":";
    AppendJsonNumber(json, addition.amount);
    json += '}';
  }
  json += "]}";
}

}  // namespace

// The number counts from 1, so 1 picks items[0]. An addition with no category, or with a number
// outside its list, is called by its source, which is why a comparison has the same source and
// name in the JSON.
Text AdditionName(const Addition& addition) {
  const Category* category = CategoryOf(addition.source);
  if (category == nullptr || addition.number < 1 ||
      static_cast<std::size_t>(addition.number) > category->items.size()) {
    return SourceName(addition.source);
  }
  return NameOnMenu(category->items[static_cast<std::size_t>(addition.number - 1)].line);
}

// Writes at `first`, which must have room for kNumberRoom characters, and returns the end of the
// digits. No terminating zero is added.
char* WriteNumber(char* first, double number) {
  // A whole percentage, as every probability is, the short way.
  if (number >= 0 && number < 1000 && number == static_cast<int>(number)) {
    return std::to_chars(first, first + kNumberRoom, static_cast<int>(number)).ptr;
  }
  // Without a precision, to_chars gives the fewest digits that read back to the same double, so
  // the JSON loses nothing.
  const auto [end, error] = std::to_chars(first, first + kNumberRoom, number);
  // On failure the returned end equals the start, and callers see an empty number.
  return error == std::errc() ? end : first;
}

void WriteBreakdown(std::ostream& out, const Evaluation& evaluation) {
  TextWriter text(out);
  text.Put(kHeading);
  for (Side side : kSides) {
    text.Put(kSideHeadings[static_cast<std::size_t>(side)]);
    bool any = false;
    ForEachItem(evaluation, side, [&](const Addition& addition) {
      any = true;
      text.Put(kIndent);
      text.Put(SourceName(addition.source));
      text.Put(": "_text);
      text.Put(AdditionName(addition));
      text.Amount(0, addition.amount, true);
      text.Put("\n"_text);
    });
    // A side with no item additions still gets a line, and its items' total follows as usual.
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
  // The headings are right-aligned to the same edges as the amounts: four letters start at 60 and
  // at 68.
  text.To(kAmountColumn + kAmountWidth - kUserColumn.size());
  text.Put(kUserColumn);
  text.To(kAmountColumn + 2 * kAmountWidth - kEnemyColumn.size());
  text.Put(kEnemyColumn);
  text.Put("\n"_text);
  const auto entries = evaluation.additions.entries();
  // The header has no increment because the body moves i, by one past an item or by a whole run of
  // one source.
  for (std::size_t i = 0; i < entries.size();) {
    if (FromItem(entries[i])) {
      ++i;
      continue;
    }
    const Source source = entries[i].source;
    text.Put(kIndent);
    text.Put(SourceName(source));
    // Consecutive entries of one source share a row, each in its side's column. The first entry
    // always matches, so the outer loop advances. The user's entry has to come before the enemy's,
    // since the line can only be filled from left to right.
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

  const Mapping& mapping = evaluation.mapping;
  if (mapping.decision == Decision::kQuotientBands) {
    text.Put(kQuotient);
    text.Fixed(evaluation.Yres, 1);
    text.Put(" / "_text);
    text.Fixed(evaluation.Eres, 1);
    text.Put(" = "_text);
    // The band is taken from the mapping, not from these rounded digits: 12 / 10 shows 1.2000 yet
    // falls in the band above 1.2, as the single-precision quotient is slightly larger.
    text.Fixed(mapping.Preps, 4);
    WriteBand(text, mapping);
  } else {
    // kDecided has no entry for the quotient, so this index is valid only in this branch. Its
    // texts end with ": " and lead straight into the percentage, while a band needs kThatIs first.
    text.Put(kDecided[static_cast<std::size_t>(mapping.decision)]);
  }
  if (mapping.decision == Decision::kQuotientBands) text.Put(kThatIs);
  text.Shortest(mapping.probability);
  text.Put(kPercentEnd);
  if (mapping.decision == Decision::kQuotientBands && !mapping.band.has_own_percent) {
    text.Put(kNoOwnPercent);
  }
  text.Put(kSteps);
}

ExitStatus Explain(const DuelSetup& answered, std::ostream& out, std::ostream& err) {
  // A setup that yields no evaluation adds no breakdown, but the stream is still flushed and its
  // state still decides the status.
  if (const std::optional<Evaluation> evaluation = EvaluateSetup(answered)) {
    WriteBreakdown(out, *evaluation);
  }
  // A stream stays failed after a bad write, so this one test also catches errors from any earlier
  // write to `out`.
  if (out.flush()) return ExitStatus::kResultShown;
  err.write(kOutputFailedNotice.data(), static_cast<std::streamsize>(kOutputFailedNotice.size()));
  err.flush();
  return ExitStatus::kOutputFailed;
}

// Appends one object after whatever `json` already holds. Its keys are the same for every
// decision, with null where a value does not apply.
void AppendBreakdownJson(std::string& json, const Evaluation& evaluation) {
  const Mapping& mapping = evaluation.mapping;
  const bool quotient = mapping.decision == Decision::kQuotientBands;
  json += "{\"probability\":";
  AppendJsonNumber(json, mapping.probability);
  json += ",\"decision\":\"";
  json += kDecisionNames[static_cast<std::size_t>(mapping.decision)];
  json += "\",\"quotient\":";
  if (quotient) {
    AppendJsonNumber(json, mapping.Preps);
    json += ",\"band\":{\"lower\":";
    AppendJsonNumber(json, mapping.band.lower);
    json += ",\"upper\":";
    // The top band's 0 becomes null, so a reader cannot take it for a real limit.
    if (mapping.band.upper != 0) {
      AppendJsonNumber(json, mapping.band.upper);
    } else {
      json += "null";
    }
    json += mapping.band.has_own_percent ? ",\"own_percent\":true}" : ",\"own_percent\":false}";
  } else {
    json += "null,\"band\":null";
  }
  json += ",\"user\":";
  AppendSide(json, evaluation, Side::kUser);
  json += ",\"enemy\":";
  AppendSide(json, evaluation, Side::kEnemy);
  json += '}';
}

}  // namespace duelcalc
