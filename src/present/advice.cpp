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
#include "text/windows1251.h"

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
/// A first change that goes against the way: "при росте на 0,1 очка: 1%".
constexpr std::string_view kRiseAgainst = "при росте на ";
constexpr std::string_view kFallAgainst = "при потере ";
constexpr std::string_view kNothingToLose = "терять нечего";
constexpr std::string_view kThen = ", ";
constexpr std::string_view kTo = "до ";
constexpr std::string_view kPoints = " очка";  // after a number with a decimal: "1,0 очка"
constexpr std::string_view kBetweenSteps = "; ";

constexpr std::string_view kPlus = "+";
constexpr std::string_view kMinus = "−";
constexpr std::string_view kNoChange = "±0";

constexpr std::string_view kSafestHead = "Надёжный комплект: не меньше ";
constexpr std::string_view kSafestWorn = "Надёжный комплект уже надет: не меньше ";
constexpr std::string_view kAgainstAny = " против любых вещей противника";
constexpr std::string_view kWornNowHead = "Надетый комплект: не меньше ";
constexpr std::string_view kChangeArrow = " → ";
constexpr std::string_view kNow = " (сейчас ";
constexpr std::string_view kNoValueHelps = "Рост одного значения не поднимает ";

void PutPercent(std::string& out, double probability) {
  AppendShortest(out, probability);
  out += '%';
}

void PutUtf8(std::string& out, Text text) {
  for (const char c : text) {
    const windows1251::Utf8& utf8 = windows1251::kUtf8[static_cast<unsigned char>(c)];
    out.append(utf8.bytes.data(), utf8.size);
  }
}

/// "5 вещей": a count of things, with its word.
void PutThings(std::string& out, int changes) {
  out += std::to_string(changes);
  out += ' ';
  out += kThings[changes == 1 ? 0 : changes <= 4 ? 1 : 2];
}

/// "(поменять 5 вещей)" after a figure, or nothing for no change.
void PutChangeCount(std::string& out, int changes) {
  if (changes == 0) return;
  out += kChange;
  PutThings(out, changes);
  out += ')';
}

/// An entry's name as its menu shows it: the none row of a class or type menu for 0.
Text EntryName(const SetupField& field, std::int16_t number) {
  if (field.choices != nullptr && number == 0) {
    for (const Choice& choice : field.choices->rows) {
      if (choice.list == nullptr) return NameOnMenu(choice.line);
    }
  }
  return NameOnMenu(field.category->items[static_cast<std::size_t>(number) - 1].line);
}

/// A set's changes from the setup, one a list's field, in the setup's order:
/// {"field":8,"from":9,"to":10,"text":"ШЛЕМ: РОГАТЫЙ ШЛЕМ → НОРМАНДСКИЙ ШЛЕМ"}.
void PutChanges(JsonWriter& json, const DuelSetup& setup, Side side, const Equipment& set) {
  json.OpenList();
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const SetupField& field = kSetupOrder[f];
    const std::int16_t from = field.In(setup[side]);
    const std::int16_t to = set.*field.item;
    if (from == to) continue;
    std::string text;
    PutUtf8(text, field.name);
    text += ": ";
    PutUtf8(text, EntryName(field, from));
    text += kChangeArrow;
    PutUtf8(text, EntryName(field, to));
    json.Open().Key("field").Number(static_cast<double>(f)).Key("from").Number(from);
    json.Key("to").Number(to).Key("text").Utf8String(text).Close();
  }
  json.CloseList();
}

/// The setup with a side's set on; the user's items taken off stay owned.
DuelSetup WithSet(const DuelSetup& setup, Side side, const Equipment& set) {
  DuelSetup worn = setup;
  if (side == Side::kUser) {
    WearSet(worn, set);
  } else {
    worn.E.equipment = set;
  }
  return worn;
}

/// What every set's object holds after its text: its probability, its count of changes, the
/// count in words, the changes, and the setup with it on (null where it is on).
void PutSetDetails(JsonWriter& json, const DuelSetup& setup, Side side, const PlannedSet& set) {
  std::string count;
  if (set.changes > 0) {
    count += kChange.substr(2);  // "поменять "
    PutThings(count, set.changes);
  }
  json.Key("probability").Number(set.evaluation.probability());
  json.Key("count").Number(set.changes).Key("count_text").Utf8String(count);
  json.Key("changes");
  PutChanges(json, setup, side, set.equipment);
}

void PutSet(JsonWriter& json, const DuelSetup& setup, Side side, const PlannedSet& planned,
            const SetWords& words) {
  json.Open().Key("text");
  if (planned.changes == 0) {
    json.Utf8String(words.worn).Key("setup").Null();
    PutSetDetails(json, setup, side, planned);
    json.Close();
    return;
  }
  std::string text(words.head);
  PutPercent(text, planned.evaluation.probability());
  PutChangeCount(text, planned.changes);
  json.Utf8String(text).Key("setup");
  WriteSetup(json, WithSet(setup, side, planned.equipment));
  PutSetDetails(json, setup, side, planned);
  json.Close();
}

/// The way up: each set with more changes whose probability is higher than every smaller one's.
void PutWayUp(JsonWriter& json, const DuelSetup& setup, const Plan& plan) {
  json.OpenList();
  double highest = plan.way_up[0].evaluation.probability();
  for (const PlannedSet& step : plan.way_up) {
    if (step.evaluation.probability() <= highest) continue;
    highest = step.evaluation.probability();
    std::string text;
    PutThings(text, step.changes);
    text += ": ";
    PutPercent(text, highest);
    json.Open().Key("text").Utf8String(text).Key("setup");
    WriteSetup(json, WithSet(setup, Side::kUser, step.equipment));
    PutSetDetails(json, setup, Side::kUser, step);
    json.Close();
  }
  json.CloseList();
}

void PutSafest(JsonWriter& json, const DuelSetup& setup, const SafeSet& safest) {
  std::string text(safest.set.changes == 0 ? kSafestWorn : kSafestHead);
  PutPercent(text, safest.worst);
  text += kAgainstAny;
  PutChangeCount(text, safest.set.changes);
  json.Open().Key("text").Utf8String(text).Key("worst").Number(safest.worst).Key("setup");
  if (safest.set.changes == 0) {
    json.Null();
  } else {
    WriteSetup(json, WithSet(setup, Side::kUser, safest.set.equipment));
  }
  PutSetDetails(json, setup, Side::kUser, safest.set);
  json.Close();
}

void PutHelpful(JsonWriter& json, const DuelSetup& setup, const Plan& plan) {
  json.Open().Key("values").OpenList();
  for (const HelpfulValue& value : plan.helpful) {
    const SetupField& field = kSetupOrder[value.field];
    std::string text;
    PutUtf8(text, field.name);
    text += ' ';
    text += std::to_string(value.value);
    text += kNow;
    text += std::to_string(field.In(setup.Y));
    text += "): ";
    PutPercent(text, value.probability);
    json.Open().Key("field").Number(static_cast<double>(value.field)).Key("value");
    json.Number(value.value).Key("now").Number(field.In(setup.Y));
    json.Key("probability").Number(value.probability).Key("text").Utf8String(text).Close();
  }
  json.CloseList().Key("none");
  if (plan.helpful.empty()) {
    std::string text(kNoValueHelps);
    PutPercent(text, plan.way_up[0].evaluation.probability());
    json.Utf8String(text);
  } else {
    json.Null();
  }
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

/// One way's distance: the first change where it goes against the way, "при росте на 0,1 очка:
/// 1%", then, after ", ", the way's own, "до 29%: ещё 19,8 очка", where there is one.
void PutWay(std::string& out, const std::optional<BandStep>& against,
            const std::optional<BandStep>& step, std::string_view against_words,
            const StepWords& words) {
  if (!against) {
    PutStep(out, step, words);
    return;
  }
  out += against_words;
  AppendAmount(out, TenthsOfAPoint(against->tenths), Wording::kPage, false);
  out += kPoints;
  out += ": ";
  PutPercent(out, against->probability);
  if (step) {
    out += kThen;
    PutStep(out, step, words);
  }
}

}  // namespace

void AppendScoreChange(std::string& out, double change) {
  const long long tenths = std::llround(change * 10);
  if (tenths == 0) {
    out += kNoChange;
    return;
  }
  out += tenths > 0 ? kPlus : kMinus;
  AppendAmount(out, static_cast<double>(std::llabs(tenths)) / 10, Wording::kPage, false);
}

void WritePlan(JsonWriter& json, const DuelSetup& setup, const std::optional<Plan>& plan) {
  if (!plan) {
    json.Null();
    return;
  }
  json.Open().Key("best");
  PutSet(json, setup, Side::kUser, plan->best(), kBestSet);
  json.Key("answer");
  PutSet(json, setup, Side::kEnemy, plan->answer, kStrongestAnswer);
  const BandDistances& distances = plan->distances;
  std::string text;
  PutWay(text, distances.rise_against, distances.rise, kRiseAgainst, kRise);
  text += kBetweenSteps;
  if (distances.nothing_to_lose) {
    text += kNothingToLose;
  } else {
    PutWay(text, distances.fall_against, distances.fall, kFallAgainst, kFall);
  }
  json.Key("distance").Utf8String(text);
  json.Key("way_up");
  PutWayUp(json, setup, *plan);
  json.Key("safest");
  PutSafest(json, setup, plan->safest);
  std::string worst(kWornNowHead);
  PutPercent(worst, plan->answer.evaluation.probability());
  worst += kAgainstAny;
  json.Key("worst_now").Open().Key("probability").Number(plan->answer.evaluation.probability());
  json.Key("text").Utf8String(worst).Close();
  json.Key("helpful");
  PutHelpful(json, setup, *plan);
  json.Close();
}

void WriteOptionFigures(JsonWriter& json, const std::optional<Plan>& plan) {
  if (!plan) {
    json.Null();
    return;
  }
  json.Open();
  std::string figures;
  for (Side side : kSides) {
    const bool user = side == Side::kUser;
    json.Key(user ? "user" : "enemy").OpenList();
    for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
      // On the user's lists, the best set's entry.
      const std::int16_t best = plan->best().equipment.*kSetupOrder[f].item;
      json.Open().Key("field").Number(static_cast<double>(f)).Key("options").OpenList();
      int n = kSetupOrder[f].lowest();
      for (const EntryFigures& entry : plan->OptionsOf(side, f)) {
        figures.clear();
        PutPercent(figures, entry.probability);
        figures += ' ';
        AppendScoreChange(figures, entry.change);
        json.Open().Key("number").Number(n).Key("figures").Utf8String(figures);
        json.Key("star").Bool(user && n == best).Close();
        ++n;
      }
      json.CloseList().Close();
    }
    json.CloseList();
  }
  json.Close();
}

}  // namespace duelcalc
