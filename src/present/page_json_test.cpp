/*
 * Checks the JSON written for the web page by comparing it, whole or in telling pieces, with
 * literal strings. Most tests send a write function through Json() and look at the text it leaves.
 * One worked setup, held both as a code and as JSON, serves as the catalogue's example, a link to
 * read and the outcome of a filled form. Field numbers throughout are positions in kSetupOrder,
 * counted from 0. The last test compares the dialogue's texts by identity instead of by content.
 */
#include "present/page_json.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace duelcalc {
namespace {

// After "v1/" come the user's 15 numbers, a slash and the enemy's 15, in the order of kSetupOrder.
// The link test cuts the last three characters to lose exactly ",11", so the code has to end in a
// two-digit number.
const std::string kWorked =
    "v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11";
// Built from kWorked, so it has to stay below it: strings in one file are initialised in the order
// they are defined. The keys follow the code's positions: the user's seventh number, 17, is
// "weapon".
const std::string kWorkedSetupJson =
    "{\"code\":\"" + kWorked +
    "\",\"user\":{\"strength\":20,\"adroitness\":15,\"intuition\":12,\"endurance\":18,"
    "\"wins\":30,\"losses\":10,\"weapon\":17,\"armour\":10,\"helmet\":9,\"shield\":2,"
    "\"boots\":3,\"gloves\":8,\"ring\":7,\"amulet\":9,\"earrings\":10},"
    "\"enemy\":{\"strength\":15,\"adroitness\":15,\"intuition\":14,\"endurance\":18,"
    "\"wins\":12,\"losses\":8,\"weapon\":36,\"armour\":20,\"helmet\":11,\"shield\":7,"
    "\"boots\":4,\"gloves\":6,\"ring\":5,\"amulet\":10,\"earrings\":11}}";

template <class Write>
std::string Json(Write write) {
  std::string json;
  JsonWriter writer(json);
  write(writer);
  return json;
}

TEST(WriteCatalogue, FieldsMenusSourcesAndTheExample) {
  const std::string json = Json([](JsonWriter& json) { WriteCatalogue(json); });
  EXPECT_TRUE(
      json.starts_with("{\"fields\":[{\"key\":\"strength\",\"name\":\"СИЛА\",\"lowest\":-32768,"
                       "\"highest\":32767,\"menu\":null},"))
      << json.substr(0, 200);
  // The weapon's none row, then its classes, each with its list; a menu without classes is one
  // list, its none entry last.
  EXPECT_NE(json.find("{\"key\":\"weapon\",\"name\":\"ОРУЖИЕ\",\"lowest\":0,\"highest\":41,"
                      "\"menu\":[{\"group\":null,"
                      "\"entries\":[{\"number\":0,\"name\":\"БЕЗ ОРУЖИЯ\"}]},"
                      "{\"group\":\"НОЖИ И КАСТЕТЫ\",\"entries\":[{\"number\":1,\"name\":"),
            std::string::npos);
  // A number is the answer the field takes, not a place within its group: the first entry listed
  // here is 13, not 1.
  EXPECT_NE(json.find("{\"group\":\"ТЯЖЕЛАЯ БРОНЯ\",\"entries\":[{\"number\":13,"),
            std::string::npos);
  // The none entry's number differs by menu: 10 for gloves, 0 for weapons.
  EXPECT_NE(
      json.find(
          "{\"number\":10,\"name\":\"БЕЗ ПЕРЧАТОК\"}]}]},{\"key\":\"ring\",\"name\":\"КОЛЬЦО\""),
      std::string::npos);
  EXPECT_NE(json.find("\"sources\":[{\"name\":\"СЕРЬГИ\",\"field\":14},{\"name\":\"АМУЛЕТ\","
                      "\"field\":13},"),
            std::string::npos);
  // СИЛА is null although strength is field 0, since this source is a comparison and not an item.
  EXPECT_NE(json.find("{\"name\":\"ОРУЖИЕ\",\"field\":6},{\"name\":\"БРОНЯ\",\"field\":7},"
                      "{\"name\":\"СИЛА\",\"field\":null},"),
            std::string::npos);
  EXPECT_NE(json.find("{\"name\":\"ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ\",\"field\":null}],\"words\":"
                      "{\"sides\":[\"Ваш боец\",\"Противник\"],"),
            std::string::npos);
  // The last brace closes the catalogue itself, so this also fixes "example" as its last key.
  EXPECT_TRUE(json.ends_with("\"example\":" + kWorkedSetupJson + "}"));
}

TEST(WriteReading, ASetupOrAFaultAndWhereItLies) {
  struct Case {
    std::string text;
    std::string json;
  };
  // A short list is blamed on the first field without a number. "v1/1" fills field 0 and so names
  // field 1; the worked code without its ",11" has 14 enemy numbers and names field 14.
  const Case cases[] = {
      {"https://example.org/duelcalc.html#" + kWorked,
       "{\"fault\":null,\"setup\":" + kWorkedSetupJson + "}"},
      {"v2/1",
       "{\"fault\":\"нет начала «v1/»\",\"side\":null,\"field\":null,"
       "\"text\":\"нет начала «v1/»\"}"},
      {"v1/1",
       "{\"fault\":\"чисел меньше 15\",\"side\":\"user\",\"field\":1,"
       "\"text\":\"чисел меньше 15 (ваш боец, ЛОВКОСТЬ)\"}"},
      {kWorked.substr(0, kWorked.size() - 3),
       "{\"fault\":\"чисел меньше 15\",\"side\":\"enemy\",\"field\":14,"
       "\"text\":\"чисел меньше 15 (противник, СЕРЬГИ)\"}"},
      // The page's minus sign, where the batch writes "-".
      {"v1/-32769",
       "{\"fault\":\"число вне пределов от −32768 до 32767\",\"side\":\"user\",\"field\":0,"
       "\"text\":\"число вне пределов от −32768 до 32767 (ваш боец, СИЛА)\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Json([&](JsonWriter& json) { WriteReading(json, ReadSetupLink(c.text)); }), c.json);
  }
}

// A field reads as the page always read it: JavaScript's trim(), a typographic minus, then digits
// alone, in range.
TEST(ReadFieldText, NumbersAndFaults) {
  const std::string whole = "Нужно целое число, только цифры.";
  // For a text with nothing left once its blanks are dropped. A minus sign alone does leave
  // something, so it gets the other fault.
  const std::string none = "Введите число.";
  struct Case {
    std::string text;
    std::size_t field;
    std::string fault;
    std::int16_t value;
  };
  // Only one leading sign is taken, so "−-5" fails. Digits too many for 64 bits still count as a
  // whole number, and get the range fault. The range is the field's own: 0 is refused for field 8,
  // which starts at 1.
  const Case cases[] = {
      {"20", 0, "", 20},
      {" \t+007\u00a0\u3000", 0, "", 7},
      {"\ufeff\u2028-32768\u2029", 0, "", -32768},
      {"−5", 0, "", -5},
      {"–5", 0, "", -5},
      {"-0", 0, "", 0},
      {"", 0, none, 0},
      {" \u00a0 ", 0, none, 0},
      {"−", 0, whole, 0},
      {"-", 0, whole, 0},
      {"−-5", 0, whole, 0},
      {"--5", 0, whole, 0},
      {"5 5", 0, whole, 0},
      {"1e3", 0, whole, 0},
      {"٣", 0, whole, 0},        // a digit, but not an ASCII one
      {"\u00855", 0, whole, 0},  // not a blank to trim()
      {"32768", 0, "Число должно быть от −32768 до 32767.", 0},
      {"99999999999999999999", 0, "Число должно быть от −32768 до 32767.", 0},
      {"-32769", 0, "Число должно быть от −32768 до 32767.", 0},
      {"42", 6, "Число должно быть от 0 до 41.", 0},
      {"0", 8, "Число должно быть от 1 до 12.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const FieldReading reading = ReadFieldText(c.text, kSetupOrder[c.field]);
    EXPECT_EQ(reading.fault, c.fault);
    // The 0 in the rows with a fault only fills the column and is not compared.
    if (c.fault.empty()) {
      EXPECT_EQ(reading.value, c.value);
    }
  }
}

// The form by name, in any order, escapes undone; its code only while every field is a number.
TEST(WriteFormReading, CodeAndFaultsByName) {
  const auto read = [](std::string_view form) {
    return Json([&](JsonWriter& json) { WriteFormReading(json, form); });
  };
  std::string form = "{\"enemy\":{";
  const std::size_t enemy[] = {15, 15, 14, 18, 12, 8, 36, 20, 11, 7, 4, 6, 5, 10, 11};
  // The test runs before the decrement, so the body sees 14 down to 0 and the unsigned index never
  // wraps inside it. Going backwards puts the keys in the reverse of the form's own order.
  for (std::size_t f = kSetupFields; f-- > 0;) {
    form.append("\"").append(FieldKey(f)).append("\":\"");
    form.append(std::to_string(enemy[f])).append("\",");
  }
  // Turns the comma after the last pair into the brace that closes "enemy".
  form.back() = '}';
  form +=
      ", \"user\" : {\"strength\":\"\\u0032\\u0030\",\"adroitness\":\"15\","
      "\"intuition\":\"12\",\"endurance\":\"18\",\"wins\":\"30\",\"losses\":\"10\","
      "\"weapon\":\"17\",\"armour\":\"10\",\"helmet\":\"9\",\"shield\":\"2\","
      "\"boots\":\"3\",\"gloves\":\"8\",\"ring\":\"7\",\"amulet\":\"9\","
      "\"earrings\":\"10\",\"unknown\":\"x\"}}";
  // Only attributes and record values have a fault text; the nine item fields have none.
  const std::string no_faults =
      "{\"strength\":\"\",\"adroitness\":\"\",\"intuition\":\"\",\"endurance\":\"\","
      "\"wins\":\"\",\"losses\":\"\"}";
  // The user comes first in the answer although the form gave the enemy first, and the key
  // "unknown" is passed over.
  EXPECT_EQ(read(form), "{\"code\":\"" + kWorked + "\",\"faults\":{\"user\":" + no_faults +
                            ",\"enemy\":" + no_faults + "}}");

  // A field left out is empty, and a number off its menu leaves no code.
  const std::string faulty = read("{\"user\":{\"adroitness\":\"\\\"\",\"weapon\":\"99\"}}");
  EXPECT_TRUE(
      faulty.starts_with("{\"code\":null,\"faults\":{\"user\":{\"strength\":"
                         "\"Введите число.\",\"adroitness\":\"Нужно целое число"))
      << faulty;

  for (const char* broken :
       {"", "[]", "{\"user\":{\"strength\":20}}", "{\"user\":{}", "{} x",
        "{\"user\":{\"strength\":\"\\ud800\\u\"}}", "{\"user\":{\"a\":\"\n\"}}"}) {
    SCOPED_TRACE(broken);
    EXPECT_EQ(read(broken), "null");
  }
  // A lone surrogate is a character that is no number.
  EXPECT_NE(read("{\"user\":{\"strength\":\"\\ud800\"}}").find("Нужно целое"), std::string::npos);
}

// The answer box names the question the dialogue wrote last: only the very texts of its prompts
// and menu headings count.
TEST(QuestionAsked, PromptsAndHeadings) {
  const auto name = [](Text text) {
    const std::optional<Text> asked = QuestionAsked(text);
    return asked ? std::string(*asked) : std::string("none");
  };
  // JsonWriter turns the dialogue's text into UTF-8 and puts it in quotes, which is why the
  // expected names below carry quotes of their own.
  const auto utf8 = [](Text text) {
    std::string out;
    JsonWriter(out).String(text);
    return out;
  };
  const SetupField& weapon = kSetupOrder[6];
  EXPECT_EQ(utf8(*QuestionAsked(kSetupOrder[0].name)), "\"СИЛА\"");
  EXPECT_EQ(utf8(*QuestionAsked(weapon.choices->header.For(Side::kUser))),
            "\"ВЫБЕРЕТЕ ТИП СВОЕГО ОРУЖИЯ\"");
  // Weapons are asked for in two steps, first the type and then an entry of that type's list, and
  // each step's heading is a question with its own name.
  EXPECT_EQ(utf8(*QuestionAsked(weapon.choices->rows[1].list->header.For(Side::kUser))),
            "\"ВЫБЕРИТЕ СВОЕ ОРУЖИЕ ИЗ СПИСКА\"");
  EXPECT_EQ(utf8(*QuestionAsked(kSetupOrder[10].menu->header.For(Side::kEnemy))),
            "\"ВЫБЕРИТЕ ВРАЖЕСКИЕ САПОГИ\"");
  // The same bytes elsewhere are no question.
  const std::string copy(kSetupOrder[0].name);
  EXPECT_EQ(name(copy), "none");
  for (const DialogueQuestion& question : DialogueQuestions()) {
    EXPECT_FALSE(question.name.empty()) << question.asked;
  }
}

}  // namespace
}  // namespace duelcalc
