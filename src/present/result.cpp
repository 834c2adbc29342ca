#include "present/result.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "present/json.h"
#include "present/number_text.h"
#include "present/setup_link.h"

namespace duelcalc {
namespace {

// ---------------------------------------------------------------------------------------------
// The words. In a wording, {Y} and {E} stand for the final scores, {Q} for the quotient, {B} for
// its band, {P} for the percentage, and in a band's words {L} and {U} for its limits.

/// Each kind of decision: its name in JSON and its words, by Decision.
struct DecisionWords {
  Decision decision;
  std::string_view json;
  Text terminal;
  Text page;
};

constexpr std::array<DecisionWords, 4> kDecisions = {{
    {Decision::kEqualScores, "equal_scores", "ОЧКИ РАВНЫ, ОТНОШЕНИЕ НЕ НУЖНО: {P}%.\n"_text,
     "Очки равны ({Y} и {E}): {P}%, без отношения очков."_text},
    {Decision::kNoEnemyScore, "no_enemy_score", "У ВРАГА 0 ОЧКОВ, ОТНОШЕНИЕ НЕ НУЖНО: {P}%.\n"_text,
     "У противника 0 очков: {P}%, без отношения очков."_text},
    {Decision::kNoUserScore, "no_user_score",
     "У СВОЕГО БОЙЦА 0 ОЧКОВ, ОТНОШЕНИЕ НЕ НУЖНО: {P}%.\n"_text,
     "У вашего бойца 0 очков, у противника {E}: {P}%, без отношения очков."_text},
    {Decision::kQuotientBands, "quotient", "ОТНОШЕНИЕ ОЧКОВ {Y} / {E} = {Q}: {B}, ЭТО {P}%.\n"_text,
     "Отношение очков {Y} / {E} = {Q}. Оно в полосе {B}: {P}%."_text},
}};

static_assert([] {
  for (std::size_t i = 0; i < kDecisions.size(); ++i) {
    if (kDecisions[i].decision != static_cast<Decision>(i)) return false;
  }
  return true;
}());

/// A band in words, by what it holds of its limits: [lower][upper], each kNoLimit, kHeld or
/// kLeft. A band from 0 has no lower limit in words, since no quotient is below 0.
enum LimitWords : std::size_t { kNoLimit, kHeld, kLeft };
using BandWords = std::array<std::array<Text, 3>, 3>;

/// How one front end words a result.
struct Wordings {
  Text DecisionWords::*decision;
  BandWords band;
  Text no_own_percent;
  char point;
  bool ties_away;  ///< a tie rounds away from 0, as the page's script has always rounded
};

constexpr std::array<Wordings, 2> kWordings = {{
    {&DecisionWords::terminal,
     {{
         {""_text, "НЕ БОЛЬШЕ {U}"_text, "МЕНЬШЕ {U}"_text},
         {"НЕ МЕНЬШЕ {L}"_text, "ОТ {L} ДО {U} ВКЛЮЧИТЕЛЬНО"_text,
          "НЕ МЕНЬШЕ {L} И МЕНЬШЕ {U}"_text},
         {"БОЛЬШЕ {L}"_text, "БОЛЬШЕ {L} И НЕ БОЛЬШЕ {U}"_text, "БОЛЬШЕ {L} И МЕНЬШЕ {U}"_text},
     }},
     "У ЭТОЙ ПОЛОСЫ НЕТ СВОЕГО ПРОЦЕНТА: ОНА БЕРЕТ ПРОЦЕНТ ПОЛОСЫ НИЖЕ.\n"_text,
     '.',
     false},
    {&DecisionWords::page,
     {{
         {""_text, "до {U} включительно"_text, "меньше {U}"_text},
         {"от {L} включительно"_text, "от {L} до {U} включительно"_text,
          "от {L} включительно до {U}"_text},
         {"больше {L}"_text, "больше {L}, до {U} включительно"_text, "больше {L}, до {U}"_text},
     }},
     " Своего процента у этой полосы нет, она берет процент полосы ниже."_text,
     ',',
     true},
}};

const Wordings& WordingsOf(Wording wording) {
  return kWordings[static_cast<std::size_t>(wording)];
}

/// Appends `pattern` with each {X} in it replaced by what `put(X)` appends.
template <class Put>
void Fill(std::string& out, Text pattern, Put put) {
  for (std::size_t at = 0;;) {
    const std::size_t open = pattern.find('{', at);
    out.append(pattern.substr(at, open - at));
    if (open == Text::npos || open + 2 >= pattern.size()) return;
    put(pattern[open + 1]);
    at = open + 3;
  }
}

/// A number halfway between two of `places` decimals, moved the least step away from 0, so that
/// it rounds away from 0; any other number as it is.
double AwayFromTie(double number, int places) {
  const double scale = kPowersOfTen[static_cast<std::size_t>(places)];
  const double scaled = number * scale;
  const bool exact = std::fma(number, scale, -scaled) == 0;
  if (!exact || std::abs(scaled - std::trunc(scaled)) != 0.5) return number;
  return std::nextafter(number, number > 0 ? HUGE_VAL : -HUGE_VAL);
}

// The numbers a result shows are never negative: the scores are sums of positive amounts.
template <class Write>
void Put(std::string& out, const Wordings& words, Write write) {
  const std::size_t from = out.size();
  write(out);
  for (std::size_t i = from; i < out.size(); ++i) {
    if (out[i] == '.') out[i] = words.point;
  }
}

void PutFixed(std::string& out, double number, int places, const Wordings& words) {
  const double rounded = words.ties_away ? AwayFromTie(number, places) : number;
  Put(out, words, [&](std::string& text) { AppendFixed(text, rounded, places); });
}

void PutShortest(std::string& out, double number, const Wordings& words) {
  Put(out, words, [&](std::string& text) { AppendShortest(text, number); });
}

LimitWords LowerWords(const Band& band) {
  return band.lower == 0 && band.lower_included ? kNoLimit : band.lower_included ? kHeld : kLeft;
}

LimitWords UpperWords(const Band& band) {
  return !band.upper ? kNoLimit : band.upper_included ? kHeld : kLeft;
}

void PutBand(std::string& out, const Band& band, const Wordings& words) {
  const LimitWords lower = LowerWords(band);
  const LimitWords upper = UpperWords(band);
  Fill(out, words.band[lower][upper], [&](char limit) {
    PutShortest(out, limit == 'L' ? band.lower : band.upper.value_or(0), words);
  });
}

/// The quotient to four decimals. Where those show it as a limit that its band's words name, and
/// it lies off that limit, as a single-precision quotient mostly does, to the fewest decimals that
/// no longer show it as the limit: "1,20000005", "0.69999999".
void PutQuotient(std::string& out, const Mapping& mapping, const Wordings& words) {
  const double quotient = mapping.Preps;
  const Band& band = mapping.band;
  std::array<double, 2> limits{};
  std::size_t count = 0;
  if (LowerWords(band) != kNoLimit && band.lower != quotient) limits[count++] = band.lower;
  if (band.upper && *band.upper != quotient) limits[count++] = *band.upper;
  std::string shown;
  std::string limit;
  for (int places = 4;; ++places) {
    shown.clear();
    PutFixed(shown, quotient, places, words);
    bool on_limit = false;
    for (std::size_t i = 0; i < count; ++i) {
      limit.clear();
      PutFixed(limit, limits[i], places, words);
      on_limit = on_limit || limit == shown;
    }
    if (!on_limit || places == kMostPlaces) break;
  }
  out += shown;
}

// ---------------------------------------------------------------------------------------------
// The JSON.

/// Whether an object is the batch's, with its keys alone, or the page's, with more.
enum class Keys : std::uint8_t { kBatch, kPage };

void PutSide(JsonWriter& json, const Evaluation& evaluation, Side side, Keys keys) {
  const bool page = keys == Keys::kPage;
  const double items = side == Side::kUser ? evaluation.Yitems : evaluation.Eitems;
  const double score = side == Side::kUser ? evaluation.Yres : evaluation.Eres;
  json.Open().Key("items").Number(items).Key("score").Number(score).Key("additions").OpenList();
  std::string shown;
  for (const Addition& addition : evaluation.additions.entries()) {
    if (addition.side != side) continue;
    json.Open().Key("source").String(SourceName(addition.source));
    if (page) json.Key("index").Number(static_cast<double>(addition.source));
    json.Key("name").String(AdditionName(addition)).Key("amount").Number(addition.amount);
    if (page) {
      shown.clear();
      AppendAmount(shown, addition.amount, Wording::kPage, true);
      json.Key("shown").String(shown);
    }
    json.Close();
  }
  json.CloseList();
  if (page) {
    json.Key("shown").Open();
    shown.clear();
    AppendAmount(shown, items, Wording::kPage, false);
    json.Key("items").String(shown);
    shown.clear();
    AppendAmount(shown, score, Wording::kPage, false);
    json.Key("score").String(shown).Close();
  }
  json.Close();
}

/// The breakdown's object, left open for the caller's last keys.
void OpenBreakdown(JsonWriter& json, const Evaluation& evaluation, Keys keys) {
  const bool page = keys == Keys::kPage;
  const Mapping& mapping = evaluation.mapping;
  json.Open()
      .Key("probability")
      .Number(mapping.probability)
      .Key("decision")
      .String(kDecisions[static_cast<std::size_t>(mapping.decision)].json)
      .Key("quotient");
  if (mapping.decision == Decision::kQuotientBands) {
    const Band& band = mapping.band;
    json.Number(mapping.Preps).Key("band").Open().Key("lower").Number(band.lower);
    if (page) json.Key("lower_included").Bool(band.lower_included);
    json.Key("upper");
    if (band.upper) {
      json.Number(*band.upper);
    } else {
      json.Null();
    }
    if (page) json.Key("upper_included").Bool(band.upper_included);
    json.Key("own_percent").Bool(band.has_own_percent).Close();
  } else {
    json.Null().Key("band").Null();
  }
  json.Key("user");
  PutSide(json, evaluation, Side::kUser, keys);
  json.Key("enemy");
  PutSide(json, evaluation, Side::kEnemy, keys);
}

}  // namespace

void AppendVerdict(std::string& out, const Evaluation& evaluation, Wording wording) {
  const Wordings& words = WordingsOf(wording);
  const Mapping& mapping = evaluation.mapping;
  Fill(out, kDecisions[static_cast<std::size_t>(mapping.decision)].*words.decision, [&](char what) {
    switch (what) {
      case 'Y':
        PutFixed(out, evaluation.Yres, 1, words);
        break;
      case 'E':
        PutFixed(out, evaluation.Eres, 1, words);
        break;
      case 'Q':
        PutQuotient(out, mapping, words);
        break;
      case 'B':
        PutBand(out, mapping.band, words);
        break;
      case 'P':
        PutShortest(out, mapping.probability, words);
        break;
    }
  });
  if (mapping.decision == Decision::kQuotientBands && !mapping.band.has_own_percent) {
    out += words.no_own_percent;
  }
}

void AppendAmount(std::string& out, double amount, Wording wording, bool sign) {
  if (sign) out += '+';
  PutFixed(out, amount, 1, WordingsOf(wording));
}

Text AdditionName(const Addition& addition) {
  const Category* category = CategoryOf(addition.source);
  if (category == nullptr || addition.number < 1 ||
      static_cast<std::size_t>(addition.number) > category->items.size()) {
    return SourceName(addition.source);
  }
  return NameOnMenu(category->items[static_cast<std::size_t>(addition.number - 1)].line);
}

void AppendBreakdownJson(std::string& json, const Evaluation& evaluation, std::string_view code) {
  JsonWriter writer(json);
  OpenBreakdown(writer, evaluation, Keys::kBatch);
  writer.Key("code").String(code).Close();
}

void AppendProbability(std::string& out, const Evaluation& evaluation) {
  AppendShortest(out, evaluation.probability());
}

void AppendPageResultJson(std::string& json, const DuelSetup& setup) {
  JsonWriter writer(json);
  const std::optional<Evaluation> evaluation = EvaluateSetup(setup);
  if (!evaluation) {
    writer.Null();
    return;
  }
  OpenBreakdown(writer, *evaluation, Keys::kPage);
  std::string verdict;
  AppendVerdict(verdict, *evaluation, Wording::kPage);
  writer.Key("verdict").String(verdict).Key("code").String(SetupCode(setup)).Close();
}

}  // namespace duelcalc
