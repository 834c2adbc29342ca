#include "present/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duelcalc {
namespace {

// A text goes into a JSON string as UTF-8, quotes, backslashes and control characters escaped.
TEST(JsonWriter, Strings) {
  std::string out;
  JsonWriter json(out);
  json.OpenList().String("а\"\\\t\x01z"_text).String(""_text).Bool(false);
  json.Utf8String("−8,5 \"\\\n").CloseList();
  EXPECT_EQ(out, "[\"а\\\"\\\\\\u0009\\u0001z\",\"\",false,\"−8,5 \\\"\\\\\\u000a\"]");
}

/// The members of `text`, an object of strings and lists of numbers, as "key=value" each; none
/// for a text that is no such object, alone.
std::optional<std::vector<std::string>> Members(std::string_view text) {
  JsonReader in(text);
  std::vector<std::string> members;
  const bool read = in.Object([&](std::string_view key) {
    std::string member = std::string(key) + "=";
    std::string value;
    const bool done = key == "text" ? in.String(value) : in.List([&] {
      std::int16_t number = 0;
      if (!in.Number(number)) return false;
      value += std::to_string(number) + ";";
      return true;
    });
    members.push_back(member + value);
    return done;
  });
  if (!read || !in.AtEnd()) return std::nullopt;
  return members;
}

// Standard JSON of the shapes the page sends, blanks where JSON allows them, and nothing else.
TEST(JsonReader, ObjectsListsStringsAndNumbers) {
  struct Case {
    std::string_view text;
    std::vector<std::string> members;
  };
  const Case cases[] = {
      {"{}", {}},
      {" {\t\"n\" :\r\n[ 0 , 7,32767 ] , \"text\":\"a\\\"\\\\\\/\\n\"} ",
       {"n=0;7;32767;", "text=a\"\\/\n"}},
      {R"({"text":"\u00e9\ud83d\ude00"})", {"text=é😀"}},
      {R"({"text":"\ud800x"})", {"text=\xEF\xBF\xBDx"}},  // a lone surrogate
      {R"({"n":[]})", {"n="}},
  };
  for (const Case& c : cases) EXPECT_EQ(Members(c.text), c.members) << c.text;

  for (std::string_view no :
       {"", "{", "{}x", "{} {}", "[]", R"({"n":[32768]})", R"({"n":[01]})", R"({"n":[-1]})",
        R"({"n":[1.5]})", R"({"n":[1,]})", R"({"n":[,1]})", R"({"n":[1})", R"({"text":"a)",
        "{\"text\":\"\x01\"}", R"({"text":"\x"})", R"({"text":"\u12"})", R"({"text":1})",
        R"({"text":"a",})", R"({text:"a"})"}) {
    EXPECT_EQ(Members(no), std::nullopt) << no;
  }
}

}  // namespace
}  // namespace duelcalc
