#include "present/page_json.h"

#include <gtest/gtest.h>

#include <string>

namespace duelcalc {
namespace {

template <class Write>
std::string Json(Write write) {
  std::string json;
  JsonWriter writer(json);
  write(writer);
  return json;
}

TEST(WriteCatalogue, FieldsMenusSourcesAndTheExample) {
  const std::string json = Json([](JsonWriter& json) { WriteCatalogue(json); });
  EXPECT_TRUE(json.starts_with(
      "{\"fields\":[{\"name\":\"СИЛА\",\"lowest\":-32768,\"highest\":32767,\"menu\":null},"))
      << json.substr(0, 200);
  // The weapon's none row, then its classes, each with its list; a menu without classes is one
  // list, its none entry last.
  EXPECT_NE(json.find("{\"name\":\"ОРУЖИЕ\",\"lowest\":0,\"highest\":41,\"menu\":[{\"group\":null,"
                      "\"entries\":[{\"number\":0,\"name\":\"БЕЗ ОРУЖИЯ\"}]},"
                      "{\"group\":\"НОЖИ И КАСТЕТЫ\",\"entries\":[{\"number\":1,\"name\":"),
            std::string::npos);
  EXPECT_NE(json.find("{\"group\":\"ТЯЖЕЛАЯ БРОНЯ\",\"entries\":[{\"number\":13,"),
            std::string::npos);
  EXPECT_NE(json.find("{\"number\":10,\"name\":\"БЕЗ ПЕРЧАТОК\"}]}]},{\"name\":\"КОЛЬЦО\""),
            std::string::npos);
  EXPECT_NE(json.find("\"sources\":[{\"name\":\"СЕРЬГИ\",\"field\":14},{\"name\":\"АМУЛЕТ\","
                      "\"field\":13},"),
            std::string::npos);
  EXPECT_NE(json.find("{\"name\":\"ОРУЖИЕ\",\"field\":6},{\"name\":\"БРОНЯ\",\"field\":7},"
                      "{\"name\":\"СИЛА\",\"field\":null},"),
            std::string::npos);
  EXPECT_TRUE(json.ends_with(
      "{\"name\":\"ВРАЖЕСКИЕ ПОБЕДЫ К ПОРАЖЕНИЯМ\",\"field\":null}],\"example\":{\"code\":"
      "\"v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11\","
      "\"user\":[20,15,12,18,30,10,17,10,9,2,3,8,7,9,10],"
      "\"enemy\":[15,15,14,18,12,8,36,20,11,7,4,6,5,10,11]}}"));
}

TEST(WriteReading, ASetupOrAFaultAndWhereItLies) {
  const std::string worked =
      "v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11";
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"https://example.org/duelcalc.html#" + worked,
       "{\"fault\":null,\"setup\":{\"code\":\"" + worked +
           "\",\"user\":[20,15,12,18,30,10,17,10,9,2,3,8,7,9,10],"
           "\"enemy\":[15,15,14,18,12,8,36,20,11,7,4,6,5,10,11]}}"},
      {"v2/1", "{\"fault\":\"нет начала «v1/»\",\"side\":null,\"field\":null}"},
      {"v1/1", "{\"fault\":\"чисел меньше 15\",\"side\":\"user\",\"field\":1}"},
      {worked.substr(0, worked.size() - 3),
       "{\"fault\":\"чисел меньше 15\",\"side\":\"enemy\",\"field\":14}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Json([&](JsonWriter& json) { WriteReading(json, ReadSetupLink(c.text)); }), c.json);
  }
}

// A text goes into a JSON string as UTF-8, quotes, backslashes and control characters escaped.
TEST(JsonWriter, Strings) {
  EXPECT_EQ(Json([](JsonWriter& json) {
              json.OpenList().String("а\"\\\t\x01z"_text).String(""_text).Bool(false);
              json.Utf8String("−8,5 \"\\\n").CloseList();
            }),
            "[\"а\\\"\\\\\\u0009\\u0001z\",\"\",false,\"−8,5 \\\"\\\\\\u000a\"]");
}

}  // namespace
}  // namespace duelcalc
