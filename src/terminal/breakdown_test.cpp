#include "terminal/breakdown.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include "presentation/setup_link.h"
#include "setup_runs.h"
#include "terminal/utf8_output.h"

namespace duelcalc {
namespace {

/// The breakdown's text in UTF-8.
std::string Written(const Evaluation& evaluation) {
  std::ostringstream utf8;
  Utf8Output converter(*utf8.rdbuf());
  std::ostream out(&converter);
  WriteBreakdown(out, evaluation);
  return utf8.str();
}

/// What the last lines but the one on the steps say of scores with no additions behind them.
std::string Verdict(double Yres, double Eres) {
  Evaluation evaluation;
  evaluation.Yres = Yres;
  evaluation.Eres = Eres;
  evaluation.mapping = MapScores(Yres, Eres);
  const std::string text = Written(evaluation);
  const std::size_t totals = text.find("ИТОГО ОЧКОВ");
  const std::size_t from = text.find('\n', totals) + 1;
  return text.substr(from, text.find("ВЕРОЯТНОСТЬ МЕНЯЕТСЯ") - from);
}

// Each test that decides without a quotient, and each kind of band.
TEST(WriteBreakdown, NamesWhatDecides) {
  struct Case {
    double Yres, Eres;
    std::string verdict;
  };
  const Case cases[] = {
      {0, 0, "ОЧКИ РАВНЫ, ОТНОШЕНИЕ НЕ НУЖНО: 50%.\n"},
      {7.5, 7.5, "ОЧКИ РАВНЫ, ОТНОШЕНИЕ НЕ НУЖНО: 50%.\n"},
      {3, 0, "У ВРАГА 0 ОЧКОВ, ОТНОШЕНИЕ НЕ НУЖНО: 100%.\n"},
      {0, 3, "У СВОЕГО БОЙЦА 0 ОЧКОВ, ОТНОШЕНИЕ НЕ НУЖНО: 20%.\n"},
      {11, 10, "ОТНОШЕНИЕ ОЧКОВ 11.0 / 10.0 = 1.1000: ОТ 1 ДО 1.2 ВКЛЮЧИТЕЛЬНО, ЭТО 50%.\n"},
      // 1.2 in single precision is a little above it.
      {12, 10, "ОТНОШЕНИЕ ОЧКОВ 12.0 / 10.0 = 1.2000: БОЛЬШЕ 1.2 И НЕ БОЛЬШЕ 1.4, ЭТО 52%.\n"},
      {13, 10, "ОТНОШЕНИЕ ОЧКОВ 13.0 / 10.0 = 1.3000: БОЛЬШЕ 1.2 И НЕ БОЛЬШЕ 1.4, ЭТО 52%.\n"},
      {29, 10,
       "ОТНОШЕНИЕ ОЧКОВ 29.0 / 10.0 = 2.9000: БОЛЬШЕ 2.8 И НЕ БОЛЬШЕ 3, ЭТО 66%.\n"
       "У ЭТОЙ ПОЛОСЫ НЕТ СВОЕГО ПРОЦЕНТА: ОНА БЕРЕТ ПРОЦЕНТ ПОЛОСЫ НИЖЕ.\n"},
      {70, 10, "ОТНОШЕНИЕ ОЧКОВ 70.0 / 10.0 = 7.0000: БОЛЬШЕ 6.4, ЭТО 98%.\n"},
      {9.5, 10, "ОТНОШЕНИЕ ОЧКОВ 9.5 / 10.0 = 0.9500: НЕ МЕНЬШЕ 0.9 И МЕНЬШЕ 1, ЭТО 45%.\n"},
      {1, 10, "ОТНОШЕНИЕ ОЧКОВ 1.0 / 10.0 = 0.1000: МЕНЬШЕ 0.4, ЭТО 1%.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Yres << " / " << c.Eres);
    EXPECT_EQ(Verdict(c.Yres, c.Eres), c.verdict);
  }
}

/// The number after `"key":` at or after `from` in a JSON text, read back as strtod reads it.
double NumberAfter(const std::string& json, const std::string& key, std::size_t from = 0) {
  const std::size_t at = json.find("\"" + key + "\":", from);
  EXPECT_NE(at, std::string::npos) << key;
  return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

TEST(AppendBreakdownJson, WorkedRun) {
  std::string json;
  AppendBreakdownJson(json, *EvaluateSetup(kExampleSetup));
  EXPECT_TRUE(json.starts_with(
      "{\"probability\":52,\"decision\":\"quotient\",\"quotient\":1.253041386604309,"
      "\"band\":{\"lower\":1.2,\"upper\":1.4,\"own_percent\":true},\"user\":{\"items\":45."))
      << json;
  EXPECT_NE(json.find("{\"source\":\"ОРУЖИЕ\",\"name\":\"МЕЧ КРАСОТЫ\",\"amount\":15}"),
            std::string::npos);
  EXPECT_NE(json.find("\"enemy\":{\"items\":38.2"), std::string::npos);
  EXPECT_TRUE(json.ends_with(
      "{\"source\":\"ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ\",\"name\":\"ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ\","
      "\"amount\":2}]}}"));
}

// Every number reads back to the very double it was written from, and there is one addition in
// the JSON for each addition made, in order.
TEST(AppendBreakdownJson, NumbersReadBackExactly) {
  std::mt19937 random(13);
  for (int run = 0; run < 200; ++run) {
    const DuelSetup setup = RandomSetup(random);
    SCOPED_TRACE(SetupCode(setup));
    const Evaluation evaluation = *EvaluateSetup(setup);
    std::string json;
    AppendBreakdownJson(json, evaluation);
    EXPECT_EQ(NumberAfter(json, "probability"), evaluation.probability());
    if (evaluation.mapping.decision == Decision::kQuotientBands) {
      EXPECT_EQ(NumberAfter(json, "quotient"), double{evaluation.mapping.Preps});
    } else {
      EXPECT_NE(json.find("\"quotient\":null,\"band\":null"), std::string::npos);
    }
    const std::size_t enemy = json.find("\"enemy\":");
    EXPECT_EQ(NumberAfter(json, "items"), evaluation.Yitems);
    EXPECT_EQ(NumberAfter(json, "score"), evaluation.Yres);
    EXPECT_EQ(NumberAfter(json, "items", enemy), evaluation.Eitems);
    EXPECT_EQ(NumberAfter(json, "score", enemy), evaluation.Eres);
    std::size_t at = 0;
    for (Side side : kSides) {
      if (side == Side::kEnemy) at = enemy;
      for (const Addition& addition : evaluation.additions.entries()) {
        if (addition.side != side) continue;
        at = json.find("\"amount\":", at) + 1;
        EXPECT_EQ(NumberAfter(json, "amount", at - 1), addition.amount);
      }
    }
    EXPECT_EQ(json.find("\"amount\":", at), std::string::npos);
  }
}

}  // namespace
}  // namespace duelcalc
