// What the page's planner asks of the core: a whole setup scored at once with the reason for its
// result, the result each item would give in its place, a setup read from a link or from the
// dialogue's answers, and the catalogue's names for the form. The page writes a setup's 30
// numbers (the user's 15 in the order of kSetupOrder, then the enemy's) into duelcalc_setup()
// and reads what each call leaves in module memory.
#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <streambuf>
#include <string>
#include <vector>

#include "dialogue/answers.h"
#include "dialogue/duel.h"
#include "duel/setup.h"
#include "presentation/setup_link.h"

namespace duelcalc {
namespace {

constexpr std::size_t kNumbers = 2 * kSetupFields;

std::array<std::int16_t, kNumbers> numbers{};
std::vector<double> evaluation;
std::vector<std::uint8_t> percentages;
std::string text;
std::array<std::int32_t, 4> reading{};
decltype(DialogueAnswers::numbers) answers{};
std::string catalogue;

std::int16_t& Number(Side side, std::size_t field) {
  return numbers[(side == Side::kUser ? 0 : kSetupFields) + field];
}

DuelSetup SetupOfNumbers() {
  DuelSetup setup;
  for (Side side : kSides) {
    for (std::size_t field = 0; field < kSetupFields; ++field) {
      kSetupOrder[field].In(setup[side]) = Number(side, field);
    }
  }
  return setup;
}

void WriteNumbers(const DuelSetup& setup) {
  for (Side side : kSides) {
    for (std::size_t field = 0; field < kSetupFields; ++field) {
      Number(side, field) = kSetupOrder[field].In(setup[side]);
    }
  }
}

/// The catalogue as lines of tab-separated columns, each led by its kind:
///   F name lowest highest   a field of kSetupOrder, in order; its entries follow it
///   G name                  a group of the entries after it: a weapon class, an armour type
///   I number name           an entry, as its menu names it
///   S name field            what each Source is called, in the order of Source, and the
///                           field of its item (-1 for a comparison)
///   L text                  what each LinkFault is, in its order
std::string Catalogue() {
  std::string lines;
  const auto line = [&lines](std::initializer_list<std::string> columns) {
    for (const std::string& column : columns) lines += column + '\t';
    lines.back() = '\n';
  };
  const auto entry = [&line](std::size_t number, Text name) {
    line({"I", std::to_string(number), std::string(name)});
  };
  for (const SetupField& field : kSetupOrder) {
    line({"F", std::string(field.name), std::to_string(field.lowest()),
          std::to_string(field.highest())});
    if (field.category == nullptr) continue;
    // The weapon and the armour are grouped as the class and type menus that lead to them.
    const ChoiceMenu* groups = field.choices;
    const std::span<const Item> items = field.category->items;
    if (groups == nullptr) {
      for (std::size_t n = 1; n <= items.size(); ++n) entry(n, NameOnMenu(items[n - 1].line));
      continue;
    }
    // The none row first, then each class or type with its list. A menu line of a choice reads
    // as an item's does.
    for (const Choice& choice : groups->rows) {
      if (choice.list == nullptr) entry(0, NameOnMenu(choice.line));
    }
    for (const Choice& choice : groups->rows) {
      if (choice.list == nullptr) continue;
      line({"G", std::string(NameOnMenu(choice.line))});
      for (const Item& item : choice.list->rows) {
        entry(static_cast<std::size_t>(&item - items.data()) + 1, NameOnMenu(item.line));
      }
    }
  }
  for (std::size_t source = 0; source < kSourceCount; ++source) {
    const Category* category = CategoryOf(static_cast<Source>(source));
    std::size_t field = 0;
    while (field < kSetupFields && kSetupOrder[field].category != category) ++field;
    line({"S", std::string(SourceName(static_cast<Source>(source))),
          category == nullptr ? "-1" : std::to_string(field)});
  }
  for (int fault = 0; fault <= static_cast<int>(LinkFault::kNotOnMenu); ++fault) {
    line({"L", std::string(LinkFaultText(static_cast<LinkFault>(fault)))});
  }
  return lines;
}

/// The text, read as typed lines.
class TextInput : public std::streambuf {
 public:
  explicit TextInput(std::string& lines) {
    setg(lines.data(), lines.data(), lines.data() + lines.size());
  }
};

class Discard : public std::streambuf {
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

}  // namespace
}  // namespace duelcalc

using namespace duelcalc;

extern "C" {

/// The setup the other calls read or leave: 30 numbers.
EMSCRIPTEN_KEEPALIVE std::int16_t* duelcalc_setup() {
  return numbers.data();
}

/// Makes the setup the worked example's.
EMSCRIPTEN_KEEPALIVE void duelcalc_example() {
  WriteNumbers(kExampleSetup);
}

/// Scores the setup. Returns how many numbers duelcalc_evaluation() holds, 0 when an answer
/// names no entry of its menu. They are: the probability, the scores after the items (user,
/// enemy), the final scores, the Decision, the quotient in single precision, the band's lower and
/// upper limits and whether it has its own percentage, the number of additions, then for each
/// addition its Source, its Side, the item's number and the amount.
EMSCRIPTEN_KEEPALIVE std::size_t duelcalc_evaluate() {
  evaluation.clear();
  const std::optional<Evaluation> scored = EvaluateSetup(SetupOfNumbers());
  if (!scored) return 0;
  const Mapping& m = scored->mapping;
  const auto entries = scored->additions.entries();
  evaluation = {scored->probability(),
                scored->Yitems,
                scored->Eitems,
                scored->Yres,
                scored->Eres,
                static_cast<double>(m.decision),
                m.Preps,
                m.band.lower,
                m.band.upper,
                m.band.has_own_percent ? 1.0 : 0.0,
                static_cast<double>(entries.size())};
  for (const Addition& addition : entries) {
    evaluation.insert(evaluation.end(),
                      {static_cast<double>(addition.source), static_cast<double>(addition.side),
                       static_cast<double>(addition.number), addition.amount});
  }
  return evaluation.size();
}

EMSCRIPTEN_KEEPALIVE const double* duelcalc_evaluation() {
  return evaluation.data();
}

/// The probability of every entry of every item field in the setup's place, all else unchanged:
/// for the user, then the enemy, for each item field in order, for each number from the field's
/// lowest to its highest. Returns how many there are, 0 when the setup itself has no result.
EMSCRIPTEN_KEEPALIVE std::size_t duelcalc_options() {
  percentages.clear();
  const DuelSetup setup = SetupOfNumbers();
  if (!EvaluateSetup(setup)) return 0;
  for (Side side : kSides) {
    for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
      const SetupField& field = kSetupOrder[f];
      DuelSetup changed = setup;
      for (int n = field.lowest(); n <= field.highest(); ++n) {
        field.In(changed[side]) = static_cast<std::int16_t>(n);
        percentages.push_back(static_cast<std::uint8_t>(EvaluateSetup(changed)->probability()));
      }
    }
  }
  return percentages.size();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* duelcalc_percentages() {
  return percentages.data();
}

/// Room for `size` bytes of text for the next two calls.
EMSCRIPTEN_KEEPALIVE char* duelcalc_text(std::size_t size) {
  text.assign(size, '\0');
  return text.data();
}

/// Reads the text as a link, a fragment or a code. Returns its LinkFault, the side and the field
/// it lies in and its offset; with no fault, the setup is the link's.
EMSCRIPTEN_KEEPALIVE const std::int32_t* duelcalc_read_link() {
  const LinkReading read = ReadSetupLink(text);
  if (read.fault == LinkFault::kNone) WriteNumbers(read.setup);
  reading = {static_cast<std::int32_t>(read.fault), static_cast<std::int32_t>(read.side),
             static_cast<std::int32_t>(read.field), static_cast<std::int32_t>(read.offset)};
  return reading.data();
}

/// Runs the dialogue on the text as typed lines. Returns 1 when it shows the result, and the
/// setup is then the answers it was reached with; else 0, and the setup is as it was.
EMSCRIPTEN_KEEPALIVE int duelcalc_from_dialogue() {
  TextInput typed(text);
  std::istream in(&typed);
  Discard discard;
  std::ostream out(&discard);
  std::ostream err(&discard);
  DuelSetup answered;
  if (RunDuel(in, out, err, &answered) != ExitStatus::kResultShown) return 0;
  WriteNumbers(answered);
  return 1;
}

/// The numbers a person types in the dialogue for the setup, in its order; returns how many.
EMSCRIPTEN_KEEPALIVE std::size_t duelcalc_answers() {
  const DialogueAnswers typed = AnswersFor(SetupOfNumbers());
  answers = typed.numbers;
  return typed.count;
}

EMSCRIPTEN_KEEPALIVE const std::int16_t* duelcalc_answer_numbers() {
  return answers.data();
}

/// The catalogue's text (see Catalogue), in Windows-1251.
EMSCRIPTEN_KEEPALIVE const char* duelcalc_catalogue() {
  if (catalogue.empty()) catalogue = Catalogue();
  return catalogue.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t duelcalc_catalogue_size() {
  duelcalc_catalogue();
  return catalogue.size();
}

}  // extern "C"
