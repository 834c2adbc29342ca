#include "dialogue/dialogue.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>

#include "dialogue/console.h"
#include "evaluation/setup.h"

namespace duelcalc {
namespace {

// ---------------------------------------------------------------------------------------------
// Texts of the dialogue outside the equipment menus.

constexpr Text kStars = kRepeat<'*', 80>;
constexpr Text kUnderscores = kRepeat<'_', 80>;

// The blanks and tabs before each banner text place it on an 80-column console.
constexpr std::array<Text, 10> kBanner = {
    kStars,
    "\n"_text,
    "       \t\t\t\t\t\t\t    Version 0.14beta.\n"_text,
    "              \t\t     Если найдете баги, пишите на мыло: dc@example.org.\n"_text,
    "                   \t\t    Читайте файл Readme.txt для остальной инфы.\n"_text,
    kStars,
    " \n"_text,
    "ВВЕДИТЕ СВОИ И ВРАЖЕСКИЕ ХАРАКТКРИСТИКИ, И ПОЛУЧИТЕ ВЕРОЯТНОСТЬ ПОБЕДЫ.\n"_text,
    kStars,
    " \n"_text,
};

// An attribute's prompt is its name between these: "\tСИЛА: ".
constexpr Text kPromptStart = "\t"_text;
constexpr Text kPromptEnd = ": "_text;

constexpr Headers kAttributeHeading = {"\tВВЕДИТЕ СВОИ ХАРАКТЕРИСТИКИ:\n"_text,
                                       "\tВВЕДИТЕ ВРАЖЕСКИЕ ХАРАКТЕРИСТИКИ:\n"_text};
constexpr Text kAttributesDone = " \n"_text;

constexpr Text kInvalidChoice = "$ГОНИШЬ!!! НЕТ ТАКОГО ВАРИАНТА!! ПОПРОБУЙ ЕЩЕ РАЗ!!!$\n"_text;

constexpr Text kProbabilityLabel = "              \t     \t   ВЕРОЯТНОСТЬ ПОБЕДЫ: "_text;
// The credit line and the year line are 80 characters each, asterisks around the text.
constexpr Text kCredit = " duelcalc: ВЕРНЫЙ СЧЕТ КАЖДОГО ПОЕДИНКА "_text;
constexpr std::array<Text, 4> kCreditLine = {kRepeat<'*', 21>, kCredit, kRepeat<'*', 19>,
                                             "\n"_text};
static_assert(21 + kCredit.size() + 19 == 80);
constexpr std::array<Text, 4> kYearLine = {kRepeat<'*', 33>, " 2003 "_text, kRepeat<'*', 41>,
                                           "\n"_text};

constexpr Text kClosingPrompt = "\nНАЖМИТЕ ЛЮБУЮ КЛАВИШУ, ЧТОБЫ ЗАКРЫТЬ ОКНО."_text;

// ---------------------------------------------------------------------------------------------

void Write(Console& console, std::span<const Text> texts) {
  for (Text text : texts) console.Write(text);
}

bool EnterFighter(Console& console, Side side, Fighter& fighter) {
  console.Write(kAttributeHeading.For(side));
  for (std::size_t field = 0; field < kFirstItemField; ++field) {
    console.Write(kPromptStart);
    console.Write(kSetupOrder[field].name);
    console.Write(kPromptEnd);
    if (!console.ReadNumber(fighter.*kSetupOrder[field].value)) return false;
  }
  console.Write(kAttributesDone);
  return true;
}

/// The class or type menu, then the list its answer leads to. An answer that leads nowhere
/// leaves the item number as it was.
bool AskChoice(Console& console, const ChoiceMenu& menu, Side side, std::int16_t& number) {
  std::int16_t choice = 0;
  if (!AskMenu(console, menu.header.For(side), menu.body, choice)) return false;
  if (choice < 1 || choice > static_cast<std::int16_t>(menu.rows.size())) return true;
  const ItemMenu* list = menu.rows[static_cast<std::size_t>(choice - 1)].list;
  if (list == nullptr) {
    number = 0;
    return true;
  }
  return AskMenu(console, list->header.For(side), list->body, number);
}

/// The equipment questions, each for the user and then for the enemy.
bool AskQuestionnaire(Console& console, DuelSetup& setup) {
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const SetupField& field = kSetupOrder[f];
    for (Side side : kSides) {
      std::int16_t& number = field.In(setup[side]);
      const bool answered =
          field.choices != nullptr
              ? AskChoice(console, *field.choices, side, number)
              : AskMenu(console, field.menu->header.For(side), field.menu->body, number);
      if (!answered) return false;
    }
  }
  return true;
}

/// A probability, a whole percentage from 1 to 100 as every band gives it: "52".
void WritePercent(Console& console, double percent) {
  std::array<char, 4> digits{};
  const char* const end =
      std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<int>(percent)).ptr;
  console.Write(Text(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void WriteReport(Console& console, double probability) {
  console.Write(kUnderscores);
  console.Write("\n"_text);
  console.Write(kProbabilityLabel);
  WritePercent(console, probability);
  console.Write("%.\n"_text);
  console.Write(kUnderscores);
  console.Write("\n"_text);
  Write(console, kCreditLine);
  Write(console, kYearLine);
}

/// The dialogue itself: the attributes once, then the equipment in passes until one names only
/// entries of their menus. Returns false when it had to stop before the result.
bool Converse(Console& console, DuelSetup* answered) {
  Write(console, kBanner);
  // The weapon and the armour start as none: an answer that leads to no list keeps them.
  DuelSetup setup;
  for (Side side : kSides) {
    if (!EnterFighter(console, side, setup[side].fighter)) return false;
  }
  std::optional<Evaluation> evaluation;
  for (;;) {
    if (!AskQuestionnaire(console, setup)) return false;
    evaluation = EvaluateSetup(setup);
    if (evaluation) break;
    console.Write(kInvalidChoice);
    console.Write("\n"_text);
  }
  if (answered != nullptr) *answered = setup;
  WriteReport(console, evaluation->probability());
  return true;
}

/// Tells standard error why the run ends, and passes that on.
RunEnd Notify(std::ostream& err, Text notice, RunEnd end) {
  err.write(notice.data(), static_cast<std::streamsize>(notice.size()));
  err.flush();
  return end;
}

}  // namespace

RunEnd OutputFailed(const std::ostream& out, std::ostream& err) {
  if (ReaderGone(out.rdbuf())) return RunEnd::kOutputFailed;
  return Notify(err, kOutputFailedNotice, RunEnd::kOutputFailed);
}

RunEnd RunDuel(std::istream& in, std::ostream& out, std::ostream& err, DuelSetup* answered) {
  Console console(in, out);
  const bool finished = Converse(console, answered);
  // A run cut short by its input still ends the line of its last question.
  if (!finished && console.stop() != Stop::kOutputFailed) console.Write("\n"_text);
  if (!console.Flush()) return OutputFailed(out, err);
  if (finished) return RunEnd::kResultShown;
  if (console.stop() == Stop::kInputUnreadable) {
    return Notify(err, kInputUnreadableNotice, RunEnd::kInputUnreadable);
  }
  return Notify(err, kInputEndedNotice, RunEnd::kInputEnded);
}

void WriteClosingPrompt(std::ostream& out) {
  out.write(kClosingPrompt.data(), static_cast<std::streamsize>(kClosingPrompt.size()));
  out.flush();
}

}  // namespace duelcalc
