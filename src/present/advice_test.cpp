/*
 * Checks the planner's JSON by running real plans and comparing the finished text, with no JSON
 * parser. Setups come from kExampleSetup or from link codes; the helpers plan each one and return
 * the reply of WritePlan or WriteOptionFigures as a string, which the tests then search for exact
 * fragments. The fragments therefore fix the order of keys and the spacing as well as the figures,
 * and a change to the wording, the scoring or the entries can make them fail. Option lists are
 * first cut out of the reply into a small map, so that entries can be looked up by number.
 */
#include "present/advice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/plan.h"
#include "present/setup_link.h"
#include "setup_runs.h"

namespace duelcalc {
namespace {

// A fault is reported with the code that caused it, but EXPECT_EQ doesn't stop the test, so the
// setup is returned and planned even then.
DuelSetup Read(std::string_view code) {
  const LinkReading reading = ReadSetupLink(code);
  EXPECT_EQ(reading.fault, LinkFault::kNone) << code;
  return reading.setup;
}

// Inside this unnamed namespace the name Plan means this function and hides the type of the same
// name, so PlanFor's result is handed straight on without being declared here.
std::string Plan(const DuelSetup& setup) {
  std::string reply;
  JsonWriter json(reply);
  WritePlan(json, setup, PlanFor(setup));
  return reply;
}

std::string Options(const DuelSetup& setup) {
  std::string reply;
  JsonWriter json(reply);
  WriteOptionFigures(json, PlanFor(setup));
  return reply;
}

TEST(WritePlan, WorkedRun) {
  const std::string json = Plan(kExampleSetup);
  EXPECT_TRUE(json.starts_with(
      "{\"best\":{\"text\":\"Лучший комплект: 56% (поменять 5 вещей)\",\"setup\":{\"code\":"
      "\"v1/20,15,12,18,30,10,28,20,10,6,3,8,7,8,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11\","))
      << json;
  // The expected code is worked out, not written down: this proves that the answer's set reaches
  // the JSON on the enemy's side with the user's side untouched, while which set it is stays
  // FindStrongestAnswer's affair.
  DuelSetup answered = kExampleSetup;
  answered.E.equipment = FindStrongestAnswer(kExampleSetup)->equipment;
  EXPECT_NE(
      json.find("\"answer\":{\"text\":\"Сильнейший ответ противника: 35% (поменять 7 вещей)\","
                "\"setup\":{\"code\":\"" +
                SetupCode(answered) + "\","),
      std::string::npos)
      << json;
  // Each part is sought on its own, so their order isn't checked. The changes of fields 6 and 8
  // are separate parts because field 7 changes too and stands between them. The closing "}}" of
  // the last part also pins "helpful" as the plan's final member.
  for (const std::string_view part : {
           "\"distance\":\"до 54%: ещё 6,1 очка; до 50%: при потере 2,2 очка\"",
           "\"probability\":56,\"count\":5,\"count_text\":\"поменять 5 вещей\",\"changes\":[{"
           "\"field\":6,\"from\":17,\"to\":28,\"text\":\"ОРУЖИЕ: МЕЧ КРАСОТЫ → МОЛОТ ОПРАВДАНИЯ\"}",
           "{\"field\":8,\"from\":9,\"to\":10,\"text\":\"ШЛЕМ: ЭЛИТНЫЙ ШЛЕМ ЗАЩИТЫ ОТ ОГНЯ → МАСКА "
           "МЕЛЬНИКА\"}",
           "\"way_up\":[{\"text\":\"2 вещи: 54%\",",
           "{\"text\":\"5 вещей: 56%\",",
           "\"safest\":{\"text\":\"Надёжный комплект: не меньше 50% против любых вещей противника "
           "(поменять 6 вещей)\",\"worst\":50,",
           "\"worst_now\":{\"probability\":35,\"text\":\"Надетый комплект: не меньше 35% против "
           "любых вещей противника\"}",
           "\"helpful\":{\"values\":[],\"none\":\"Рост одного значения не поднимает 52%\"}}",
       }) {
    EXPECT_NE(json.find(part), std::string::npos) << part;
  }
  // Only the way up's sets that do better than every smaller one.
  EXPECT_EQ(json.find("\"text\":\"3 вещи"), std::string::npos);
}

// A value that would help, in the page's words.
TEST(WritePlan, HelpfulValues) {
  // The fifth number of the user's half, 11, is field 4, counting from 0. The reply must name 13,
  // the value that lifts the probability to 52%.
  const std::string json = Plan(
      Read("v1/20,15,12,18,11,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11"));
  EXPECT_NE(json.find("\"helpful\":{\"values\":[{\"field\":4,\"value\":13,\"now\":11,"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"text\":\"ПОБЕДЫ 13 (сейчас 11): 52%\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"none\":null}"), std::string::npos) << json;
}

// With the set on, it is worn: no setup to put on, and words that say so.
TEST(WritePlan, ASetAlreadyOn) {
  // Putting the best set on and planning again must find the same set with 0 changes; the
  // probability stays at 56, as the fight scored is the same one.
  DuelSetup best = kExampleSetup;
  best.Y.equipment = FindBestSet(best)->equipment;
  EXPECT_TRUE(Plan(best).starts_with(
      "{\"best\":{\"text\":\"Лучший комплект уже надет\",\"setup\":null,\"probability\":56,"
      "\"count\":0,\"count_text\":\"\",\"changes\":[]},\"answer\":"));
  DuelSetup answered = kExampleSetup;
  answered.E.equipment = FindStrongestAnswer(answered)->equipment;
  EXPECT_NE(Plan(answered).find("\"answer\":{\"text\":\"Сильнейший ответ противника уже надет\","
                                "\"setup\":null,"),
            std::string::npos);
}

// 1 вещь, 2 to 4 вещи, 5 to 9 вещей.
TEST(WritePlan, HowManyThingsToChange) {
  // These counts, 1, 3, 4, 8 and 9, together with the 2, 5, 6 and 7 of WorkedRun, reach each word
  // form on both sides of its limits: 4 is the last "вещи" and 5 the first "вещей". The quotes
  // inside each text make it match a whole JSON string.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"v1/20,15,12,18,30,10,28,20,10,6,3,8,7,8,10/15,15,14,18,12,8,28,20,10,6,3,7,7,8,10",
       "\"Лучший комплект: 50% (поменять 1 вещь)\""},
      {"v1/3890,1,2,-2,31099,-10977,31,19,4,5,3,8,1,9,8/"
       "3418,3527,-10058,-1,1,-29376,14,17,3,5,1,1,3,1,5",
       "\"Сильнейший ответ противника: 25% (поменять 3 вещи)\""},
      {"v1/-2,-20782,3,15762,-1,24031,18,7,12,3,1,1,6,1,11/3,28593,11322,3,1,0,11,0,8,7,4,2,1,8,2",
       "\"Сильнейший ответ противника: 1% (поменять 4 вещи)\""},
      {"v1/-2,-20782,3,15762,-1,24031,18,7,12,3,1,1,6,1,11/3,28593,11322,3,1,0,11,0,8,7,4,2,1,8,2",
       "\"Лучший комплект: 60% (поменять 8 вещей)\""},
      {"v1/1,-25795,-11516,0,-7995,28016,2,18,1,5,1,10,1,3,2/"
       "-2,-1,3919,0,-9869,7451,2,1,1,5,1,4,6,3,7",
       "\"Лучший комплект: 70% (поменять 9 вещей)\""},
  };
  for (const auto& [code, text] : cases) {
    const std::string json = Plan(Read(code));
    EXPECT_NE(json.find(text), std::string::npos) << json;
  }
}

// Where no move of the user's score changes the probability that way.
TEST(WritePlan, NoBandBeyond) {
  // In the second case the rise has two parts: a first change against the way, 1 tenth to 1%, then
  // the way's own, 198 tenths to 29%, joined by ", ". Its fall is replaced by the words for
  // nothing to lose.
  const std::pair<std::string_view, std::string_view> cases[] = {
      // The enemy scores 0: 100% until the user's score is 0 too.
      {"v1/20,20,20,20,10,1,17,10,9,2,3,8,7,9,10/1,1,1,1,0,5,0,0,12,7,4,10,8,10,11",
       "\"distance\":\"выше не бывает; до 50%: при потере 56,9 очка\""},
      // The user scores 0: 20%, which a small score lowers to 1%, and nothing to lose.
      {"v1/1,1,1,1,0,5,0,0,12,7,4,10,8,10,11/20,20,20,20,10,1,36,20,11,7,4,6,5,10,11",
       "\"distance\":\"при росте на 0,1 очка: 1%, до 29%: ещё 19,8 очка; терять нечего\""},
      // The highest band, against a score so small that a tenth of a point passes three bands.
      {"v1/30,30,30,30,30,0,28,20,10,6,3,8,7,8,10/0,0,0,0,0,0,0,0,12,7,4,10,8,10,11",
       "\"distance\":\"выше не бывает; до 92%: при потере 67,4 очка\""},
  };
  for (const auto& [code, distance] : cases) {
    const std::string json = Plan(Read(code));
    EXPECT_NE(json.find(distance), std::string::npos) << json;
  }
}

TEST(WritePlan, NullWithoutAResult) {
  // One entry on the enemy's side is enough to leave the setup without a plan, and both writers
  // must then give a bare null, not an empty object.
  DuelSetup setup = kExampleSetup;
  setup.E.equipment.armor = 21;
  EXPECT_EQ(Plan(setup), "null");
  EXPECT_EQ(Options(setup), "null");
}

// The sign is chosen after rounding to tenths, so -0.04 becomes 0 tenths and shows "±0", not
// "−0,0". 3.14 becomes 31 tenths, "+3,1". The expected minus is the page's sign, not the ASCII
// hyphen.
TEST(AppendScoreChange, ToOneDecimalWithItsSign) {
  const std::pair<double, std::string_view> cases[] = {
      {0, "±0"},      {0.04, "±0"},  {-0.04, "±0"},          {1e-13, "±0"},  {0.1, "+0,1"},
      {-8.5, "−8,5"}, {12, "+12,0"}, {-0.1 - 1e-13, "−0,1"}, {3.14, "+3,1"},
  };
  for (const auto& [change, shown] : cases) {
    std::string text;
    AppendScoreChange(text, change);
    EXPECT_EQ(text, shown) << change;
  }
}

/// A list's entries in the JSON of WriteOptionFigures: each number's figures, and the starred.
struct Entries {
  std::map<int, std::string> figures;
  // Kept as a list, so that a second star in one menu would show up in the comparison.
  std::vector<int> starred;
};

Entries ListOf(const std::string& json, Side side, std::size_t field) {
  std::size_t from = side == Side::kUser ? 0 : json.find("\"enemy\":");
  // The comma after the number keeps field 1 from matching 10. The first "]}" ends the list,
  // because an entry holds no array of its own.
  from = json.find("{\"field\":" + std::to_string(field) + ",", from);
  const std::string list = json.substr(from, json.find("]}", from) - from);
  Entries entries;
  // Each entry: {"number":N,"figures":"...","star":true|false}
  for (std::size_t at = list.find("{\"number\":"); at != std::string::npos;
       at = list.find("{\"number\":", at + 1)) {
    // 10 is the length of {"number": and stoi stops at the comma after the digits; the 11 and 7
    // below skip "figures":" and "star": in the same way.
    const int number = std::stoi(list.substr(at + 10));
    const std::size_t text = list.find("\"figures\":\"", at) + 11;
    entries.figures[number] = list.substr(text, list.find('"', text) - text);
    if (list.compare(list.find("\"star\":", text) + 7, 4, "true") == 0) {
      entries.starred.push_back(number);
    }
  }
  return entries;
}

// The worked run's swords: the enemy's list shows the user's chance with the enemy's sword. On
// the user's lists the star marks the best set's entry, whatever the entry alone would do.
TEST(WriteOptionFigures, WorkedRun) {
  const std::string json = Options(kExampleSetup);
  const Entries weapons = ListOf(json, Side::kUser, 6);
  EXPECT_EQ(weapons.figures.size(), 42u);
  EXPECT_EQ(weapons.figures.at(17), "52% ±0");
  // A loss of 1,3 keeps 52%, since the next band down is 2,2 points away. Likewise armour 20 below
  // gains 4,6 of the 6,1 needed for 54%, yet has the star as part of the best set.
  EXPECT_EQ(weapons.figures.at(15), "52% −1,3");
  EXPECT_EQ(weapons.starred, std::vector<int>{28});
  const Entries armour = ListOf(json, Side::kUser, 7);
  EXPECT_EQ(armour.figures.at(20), "52% +4,6");
  EXPECT_EQ(armour.starred, std::vector<int>{20});
  EXPECT_EQ(ListOf(json, Side::kUser, 8).starred, (std::vector<int>{10}));
  EXPECT_EQ(ListOf(json, Side::kUser, 10).starred, (std::vector<int>{3}));  // the worn entry
  for (std::size_t field = kFirstItemField; field < kSetupFields; ++field) {
    const Entries enemy = ListOf(json, Side::kEnemy, field);
    EXPECT_EQ(enemy.figures.size(), static_cast<std::size_t>(kSetupOrder[field].highest() -
                                                             kSetupOrder[field].lowest() + 1));
    EXPECT_TRUE(enemy.starred.empty()) << "a star on the enemy's list " << field;
  }
  // The two figures belong to different sides: the enemy's own score falls by 8,5, which raises
  // the user's probability from 52% to 54%.
  EXPECT_EQ(ListOf(json, Side::kEnemy, 6).figures.at(17), "54% −8,5");
}

}  // namespace
}  // namespace duelcalc
