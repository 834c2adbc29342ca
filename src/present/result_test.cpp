#include "present/result.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "present/setup_link.h"
#include "setup_runs.h"
#include "text/windows1251.h"

namespace duelcalc {
namespace {

/// A Windows-1251 text in UTF-8.
std::string Utf8(std::string_view text) {
  std::string utf8;
  for (const char c : text) {
    const windows1251::Utf8 bytes = windows1251::ToUtf8(static_cast<unsigned char>(c));
    utf8.append(bytes.bytes.data(), bytes.size);
  }
  return utf8;
}

/// Final scores with no additions behind them.
Evaluation Scored(double Yres, double Eres) {
  Evaluation evaluation;
  evaluation.Yres = Yres;
  evaluation.Eres = Eres;
  evaluation.mapping = MapScores(Yres, Eres);
  return evaluation;
}

std::string Verdict(double Yres, double Eres, Wording wording) {
  std::string verdict;
  AppendVerdict(verdict, Scored(Yres, Eres), wording);
  return Utf8(verdict);
}

// Each test that decides without a quotient, and each kind of band: from 0, holding its lower
// limit, holding both, holding its upper limit, and the highest, with no upper limit.
TEST(AppendVerdict, OnThePage) {
  struct Case {
    double Yres, Eres;
    std::string verdict;
  };
  const Case cases[] = {
      {0, 0, "Очки равны (0,0 и 0,0): 50%, без отношения очков."},
      {7.5, 7.5, "Очки равны (7,5 и 7,5): 50%, без отношения очков."},
      {3, 0, "У противника 0 очков: 100%, без отношения очков."},
      {0, 3, "У вашего бойца 0 очков, у противника 3,0: 20%, без отношения очков."},
      {1, 10, "Отношение очков 1,0 / 10,0 = 0,1000. Оно в полосе меньше 0,4: 1%."},
      {9.5, 10, "Отношение очков 9,5 / 10,0 = 0,9500. Оно в полосе от 0,9 включительно до 1: 45%."},
      {11, 10, "Отношение очков 11,0 / 10,0 = 1,1000. Оно в полосе от 1 до 1,2 включительно: 50%."},
      {13, 10,
       "Отношение очков 13,0 / 10,0 = 1,3000. Оно в полосе больше 1,2, до 1,4 включительно: 52%."},
      {29, 10,
       "Отношение очков 29,0 / 10,0 = 2,9000. Оно в полосе больше 2,8, до 3 включительно: 66%. "
       "Своего процента у этой полосы нет, она берет процент полосы ниже."},
      {70, 10, "Отношение очков 70,0 / 10,0 = 7,0000. Оно в полосе больше 6,4: 98%."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Yres << " / " << c.Eres);
    EXPECT_EQ(Verdict(c.Yres, c.Eres, Wording::kPage), c.verdict);
  }
}

// A quotient exactly halfway between two of its four decimals: the page rounds it up, as its
// script always has, and the terminal to the even digit, as it always has.
TEST(AppendVerdict, TiesRoundAsEachFrontEndDid) {
  EXPECT_EQ(Verdict(33, 32, Wording::kPage),
            "Отношение очков 33,0 / 32,0 = 1,0313. Оно в полосе от 1 до 1,2 включительно: 50%.");
  EXPECT_EQ(Verdict(33, 32, Wording::kTerminal),
            "ОТНОШЕНИЕ ОЧКОВ 33.0 / 32.0 = 1.0312: ОТ 1 ДО 1.2 ВКЛЮЧИТЕЛЬНО, ЭТО 50%.\n");
  std::string amounts;
  AppendAmount(amounts, 0.25, Wording::kPage, true);
  amounts += ' ';
  AppendAmount(amounts, 0.25, Wording::kTerminal, false);
  EXPECT_EQ(amounts, "+0,3 0.2");
}

// Where four decimals would show a quotient as a limit of its band that it is not, it gets the
// fewest decimals that show on which side it lies; a quotient on the limit keeps four.
TEST(AppendVerdict, AQuotientBesideALimit) {
  struct Case {
    double Yres, Eres;
    Wording wording;
    std::string verdict;
  };
  const Case cases[] = {
      {33.6, 28, Wording::kPage,
       "Отношение очков 33,6 / 28,0 = 1,20000005. Оно в полосе больше 1,2, до 1,4 включительно: "
       "52%."},
      {21, 30, Wording::kTerminal,
       "ОТНОШЕНИЕ ОЧКОВ 21.0 / 30.0 = 0.69999999: НЕ МЕНЬШЕ 0.6 И МЕНЬШЕ 0.7, ЭТО 30%.\n"},
      {10, 5, Wording::kPage,
       "Отношение очков 10,0 / 5,0 = 2,0000. Оно в полосе больше 1,8, до 2 включительно: 58%."},
      {12.0003, 10, Wording::kTerminal,
       "ОТНОШЕНИЕ ОЧКОВ 12.0 / 10.0 = 1.20003: БОЛЬШЕ 1.2 И НЕ БОЛЬШЕ 1.4, ЭТО 52%.\n"},
      {6.9996, 10, Wording::kPage,
       "Отношение очков 7,0 / 10,0 = 0,69996. Оно в полосе от 0,6 включительно до 0,7: 30%."},
      // The band from 0 names no lower limit.
      {0.0003, 10, Wording::kPage,
       "Отношение очков 0,0 / 10,0 = 0,0000. Оно в полосе меньше 0,4: 1%."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Yres << " / " << c.Eres);
    EXPECT_EQ(Verdict(c.Yres, c.Eres, c.wording), c.verdict);
  }
}

/// The breakdown's JSON, its code "CODE".
std::string Json(const Evaluation& evaluation) {
  std::string json;
  AppendBreakdownJson(json, evaluation, "CODE");
  return json;
}

// Every decision by its name, and every key of the object, of its sides and of each kind of band.
TEST(AppendBreakdownJson, NamesEveryDecisionAndKey) {
  const std::string sides =
      ",\"user\":{\"items\":0,\"score\":%Y,\"additions\":[]},"
      "\"enemy\":{\"items\":0,\"score\":%E,\"additions\":[]},\"code\":\"CODE\"}";
  struct Case {
    double Yres, Eres;
    std::string head;
  };
  const Case cases[] = {
      {0, 0, "{\"probability\":50,\"decision\":\"equal_scores\",\"quotient\":null,\"band\":null"},
      {3, 0,
       "{\"probability\":100,\"decision\":\"no_enemy_score\",\"quotient\":null,\"band\":null"},
      {0, 3, "{\"probability\":20,\"decision\":\"no_user_score\",\"quotient\":null,\"band\":null"},
      {2, 1,
       "{\"probability\":58,\"decision\":\"quotient\",\"quotient\":2,"
       "\"band\":{\"lower\":1.8,\"upper\":2,\"own_percent\":true}"},
      {3, 1,
       "{\"probability\":66,\"decision\":\"quotient\",\"quotient\":3,"
       "\"band\":{\"lower\":2.8,\"upper\":3,\"own_percent\":false}"},
      {7, 1,
       "{\"probability\":98,\"decision\":\"quotient\",\"quotient\":7,"
       "\"band\":{\"lower\":6.4,\"upper\":null,\"own_percent\":true}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Yres << " / " << c.Eres);
    std::string expected = c.head + sides;
    expected.replace(expected.find("%Y"), 2, std::to_string(static_cast<int>(c.Yres)));
    expected.replace(expected.find("%E"), 2, std::to_string(static_cast<int>(c.Eres)));
    EXPECT_EQ(Json(Scored(c.Yres, c.Eres)), expected);
  }
}

TEST(AppendBreakdownJson, WorkedRun) {
  const std::string json = Json(*EvaluateSetup(kExampleSetup));
  EXPECT_TRUE(json.starts_with(
      "{\"probability\":52,\"decision\":\"quotient\",\"quotient\":1.253041386604309,"
      "\"band\":{\"lower\":1.2,\"upper\":1.4,\"own_percent\":true},\"user\":{\"items\":45."))
      << json;
  EXPECT_NE(json.find("{\"source\":\"ОРУЖИЕ\",\"name\":\"МЕЧ КРАСОТЫ\",\"amount\":15}"),
            std::string::npos);
  EXPECT_NE(json.find("\"enemy\":{\"items\":38.2"), std::string::npos);
  EXPECT_TRUE(json.ends_with(
      "{\"source\":\"ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ\",\"name\":\"ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ\","
      "\"amount\":2}]},\"code\":\"CODE\"}"));
}

/// The number after `"key":` at or after `from` in a JSON text, read back as strtod reads it.
double NumberAfter(const std::string& json, const std::string& key, std::size_t from = 0) {
  const std::size_t at = json.find("\"" + key + "\":", from);
  EXPECT_NE(at, std::string::npos) << key;
  return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

// Every number reads back to the very double it was written from, and there is one addition in
// the JSON for each addition made, in order.
TEST(AppendBreakdownJson, NumbersReadBackExactly) {
  std::mt19937 random(13);
  for (int run = 0; run < 200; ++run) {
    const DuelSetup setup = RandomSetup(random);
    SCOPED_TRACE(SetupCode(setup));
    const Evaluation evaluation = *EvaluateSetup(setup);
    const std::string json = Json(evaluation);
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

TEST(AppendProbability, WholePercent) {
  std::string text;
  AppendProbability(text, *EvaluateSetup(kExampleSetup));
  EXPECT_EQ(text, "52");
}

std::string PageJson(std::string_view code) {
  const LinkReading reading = ReadSetupLink(code);
  EXPECT_EQ(reading.fault, LinkFault::kNone) << code;
  std::string json;
  AppendPageResultJson(json, reading.setup);
  return json;
}

// The page's object has the batch's keys and its own: the band's limits held, each addition's
// source index and shown amount, each side's shown totals, the verdict and the code.
TEST(AppendPageResultJson, WorkedRun) {
  const std::string code = SetupCode(kExampleSetup);
  const std::string json = PageJson(code);
  EXPECT_TRUE(json.starts_with(
      "{\"probability\":52,\"decision\":\"quotient\",\"quotient\":1.253041386604309,"
      "\"band\":{\"lower\":1.2,\"lower_included\":false,\"upper\":1.4,\"upper_included\":true,"
      "\"own_percent\":true},\"user\":{\"items\":45."))
      << json;
  EXPECT_NE(json.find("{\"source\":\"СЕРЬГИ\",\"index\":0,\"name\":\"СЕРЕЖКИ РАСТЛЕНИЯ\","
                      "\"amount\":6,\"shown\":\"+6,0\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"source\":\"ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ\",\"index\":15,"
                      "\"name\":\"ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ\",\"amount\":2,\"shown\":\"+2,0\"}]"
                      ",\"shown\":{\"items\":\"38,2\",\"score\":\"41,1\"}}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("],"
                      "\"shown\":{\"items\":\"45,8\",\"score\":\"51,5\"}},\"enemy\":"),
            std::string::npos)
      << json;
  EXPECT_TRUE(json.ends_with(
      "\"verdict\":\"Отношение очков 51,5 / 41,1 = 1,2530. Оно в полосе больше 1,2, до 1,4 "
      "включительно: 52%.\",\"code\":\"" +
      code + "\"}"))
      << json;
}

// Each kind of band on the page, the highest with no upper limit, and a decision without one.
TEST(AppendPageResultJson, Bands) {
  struct Case {
    std::string code;
    std::string band;
  };
  const Case cases[] = {
      {"v1/1,3,0,4,1,4,25,7,12,3,4,5,1,10,2/4,4,1,5,0,1,5,10,6,1,4,5,6,4,6",
       "\"band\":{\"lower\":0.8,\"lower_included\":true,\"upper\":0.9,\"upper_included\":false,"
       "\"own_percent\":true}"},
      {"v1/1,1,5,2,2,3,39,6,2,2,4,2,7,6,4/3,1,2,2,0,3,1,1,1,7,1,6,2,10,7",
       "\"band\":{\"lower\":2.8,\"lower_included\":false,\"upper\":3,\"upper_included\":true,"
       "\"own_percent\":false}"},
      {"v1/30,30,30,30,30,0,28,20,10,6,3,8,7,8,10/0,0,0,0,0,0,0,0,12,7,4,10,8,10,11",
       "\"band\":{\"lower\":6.4,\"lower_included\":false,\"upper\":null,\"upper_included\":false,"
       "\"own_percent\":true}"},
      {"v1/5,5,5,5,0,10,0,0,12,7,4,10,8,10,11/10,10,10,10,10,2,0,0,12,7,4,10,8,10,11",
       "\"decision\":\"no_user_score\",\"quotient\":null,\"band\":null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string json = PageJson(c.code);
    EXPECT_NE(json.find(c.band), std::string::npos) << json;
  }
  EXPECT_NE(PageJson(cases[2].code).find("Оно в полосе больше 6,4: 98%.\""), std::string::npos);
}

TEST(AppendPageResultJson, NullForAnItemOffItsMenu) {
  DuelSetup setup = kExampleSetup;
  setup.Y.equipment.weapon = 42;
  std::string json;
  AppendPageResultJson(json, setup);
  EXPECT_EQ(json, "null");
}

}  // namespace
}  // namespace duelcalc
