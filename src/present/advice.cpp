#include "present/advice.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "plan/plan.h"
#include "present/number_text.h"
#include "present/page_json.h"
#include "present/result.h"

namespace duelcalc {
namespace {

// ---------------------------------------------------------------------------------------------
// The words, in UTF-8: the page's minus sign has no byte in Windows-1251.

/// A search's set in words: before its probability, and when it is what the side has on.
struct SetWords {
  std::string_view head;
  std::string_view worn;
};

constexpr SetWords kBestSet = {"Лучший комплект: ", "Лучший комплект уже надет"};
constexpr SetWords kStrongestAnswer = {"Сильнейший ответ противника: ",
                                       "Сильнейший ответ противника уже надет"};

/// "(поменять 5 вещей)": the word for 1 thing, for 2 to 4, and for 5 to 9, as many as a set has.
constexpr std::string_view kChange = " (поменять ";
constexpr std::array<std::string_view, 3> kThings = {"вещь", "вещи", "вещей"};

/// A distance to the next band in words: "до 54%: ещё 6,1 очка", or where there is none.
struct StepWords {
  std::string_view by;
  std::string_view none;
};

constexpr StepWords kRise = {"ещё", "выше не бывает"};
constexpr StepWords kFall = {"при потере", "ниже не бывает"};
constexpr std::string_view kTo = "до ";
constexpr std::string_view kPoints = " очка";  // after a number with a decimal: "1,0 очка"
constexpr std::string_view kBetweenSteps = "; ";

constexpr std::string_view kPlus = "+";
constexpr std::string_view kMinus = "−";
constexpr std::string_view kNoChange = "±0";

void PutPercent(std::string& out, double probability) {
  AppendShortest(out, probability);
  out += '%';
}

void PutSet(JsonWriter& json, const DuelSetup& setup, Side side, const PlannedSet& planned,
            const SetWords& words) {
  json.Open().Key("text");
  if (planned.changes == 0) {
    json.Utf8String(words.worn).Key("setup").Null().Close();
    return;
  }
  std::string text(words.head);
  PutPercent(text, planned.evaluation.probability());
  text += kChange;
  const int changes = planned.changes;
  text += std::to_string(changes);
  text += ' ';
  text += kThings[changes == 1 ? 0 : changes <= 4 ? 1 : 2];
  text += ')';
  DuelSetup worn = setup;
  worn[side].equipment = planned.equipment;
  json.Utf8String(text).Key("setup");
  WriteSetup(json, worn);
  json.Close();
}

void PutStep(std::string& out, const std::optional<BandStep>& step, const StepWords& words) {
  if (!step) {
    out += words.none;
    return;
  }
  out += kTo;
  PutPercent(out, step->probability);
  out += ": ";
  out += words.by;
  out += ' ';
  AppendAmount(out, TenthsOfAPoint(step->tenths), Wording::kPage, false);
  out += kPoints;
}

/// One entry's figures, and what its star is judged by.
struct Figures {
  double probability;
  long long tenths;
  std::string text;
};

}  // namespace

long long AppendScoreChange(std::string& out, double change) {
  const long long tenths = std::llround(change * 10);
  if (tenths == 0) {
    out += kNoChange;
    return 0;
  }
  out += tenths > 0 ? kPlus : kMinus;
  AppendAmount(out, static_cast<double>(std::llabs(tenths)) / 10, Wording::kPage, false);
  return tenths;
}

void WritePlan(JsonWriter& json, const DuelSetup& setup, const std::optional<Plan>& plan) {
  if (!plan) {
    json.Null();
    return;
  }
  json.Open().Key("best");
  PutSet(json, setup, Side::kUser, plan->best, kBestSet);
  json.Key("answer");
  PutSet(json, setup, Side::kEnemy, plan->answer, kStrongestAnswer);
  std::string text;
  PutStep(text, plan->distances.rise, kRise);
  text += kBetweenSteps;
  PutStep(text, plan->distances.fall, kFall);
  json.Key("distance").Utf8String(text).Close();
}

void WriteOptionFigures(JsonWriter& json, const std::optional<Plan>& plan) {
  if (!plan) {
    json.Null();
    return;
  }
  std::vector<Figures> list;
  json.Open();
  for (Side side : kSides) {
    const bool user = side == Side::kUser;
    json.Key(user ? "user" : "enemy").OpenList();
    for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
      list.clear();
      for (const EntryFigures& entry : plan->OptionsOf(side, f)) {
        Figures figures{entry.probability, 0, {}};
        PutPercent(figures.text, figures.probability);
        figures.text += ' ';
        figures.tenths = AppendScoreChange(figures.text, entry.change);
        list.push_back(std::move(figures));
      }
      // The user's best: the highest probability, then the highest change as shown.
      const Figures* best = nullptr;
      bool differ = false;
      for (const Figures& figures : list) {
        differ = differ || figures.probability != list.front().probability ||
                 figures.tenths != list.front().tenths;
        if (best == nullptr || figures.probability > best->probability ||
            (figures.probability == best->probability && figures.tenths > best->tenths)) {
          best = &figures;
        }
      }
      json.Open().Key("field").Number(static_cast<double>(f)).Key("options").OpenList();
      int n = kSetupOrder[f].lowest();
      for (const Figures& figures : list) {
        const bool star = user && differ && figures.probability == best->probability &&
                          figures.tenths == best->tenths;
        json.Open().Key("number").Number(n++).Key("figures").Utf8String(figures.text);
        json.Key("star").Bool(star).Close();
      }
      json.CloseList().Close();
    }
    json.CloseList();
  }
  json.Close();
}

}  // namespace duelcalc
