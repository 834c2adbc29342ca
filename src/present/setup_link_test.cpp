#include "present/setup_link.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace duelcalc {
namespace {

constexpr std::string_view kWorkedRun =
    "v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11";

bool Same(const DuelSetup& a, const DuelSetup& b) {
  for (Side side : kSides) {
    for (const SetupField& field : kSetupOrder) {
      if (field.In(a[side]) != field.In(b[side])) return false;
    }
  }
  return true;
}

TEST(SetupLink, WritesAndReadsTheWorkedRun) {
  EXPECT_EQ(SetupCode(kExampleSetup), kWorkedRun);
  for (const std::string& text :
       {std::string(kWorkedRun), "#" + std::string(kWorkedRun),
        "https://example.org/duelcalc.html?x=1#" + std::string(kWorkedRun),
        "file:///home/me/duelcalc.html#" + std::string(kWorkedRun)}) {
    SCOPED_TRACE(text);
    const LinkReading reading = ReadSetupLink(text);
    ASSERT_EQ(reading.fault, LinkFault::kNone);
    EXPECT_TRUE(Same(reading.setup, kExampleSetup));
  }
}

TEST(SetupLink, ReadsBackWhatItWrites) {
  std::mt19937 random(7);
  for (int run = 0; run < 200; ++run) {
    DuelSetup setup;
    for (Side side : kSides) {
      for (const SetupField& field : kSetupOrder) {
        std::uniform_int_distribution<int> pick(field.lowest(), field.highest());
        field.In(setup[side]) = static_cast<std::int16_t>(pick(random));
      }
    }
    const std::string code = SetupCode(setup);
    SCOPED_TRACE(code);
    const LinkReading reading = ReadSetupLink(code);
    ASSERT_EQ(reading.fault, LinkFault::kNone);
    EXPECT_TRUE(Same(reading.setup, setup));
  }
}

// The worked run with one number of the user's list (field) or the enemy's replaced.
std::string WithNumber(Side side, std::size_t field, std::string_view number) {
  std::string code = std::string(kWorkedRun);
  std::size_t start = code.find('/') + 1;
  if (side == Side::kEnemy) start = code.find('/', start) + 1;
  for (std::size_t i = 0; i < field; ++i) start = code.find(',', start) + 1;
  const std::size_t end = code.find_first_of(",/", start);
  return code.replace(start, (end == std::string::npos ? code.size() : end) - start, number);
}

// Each case marks with "^" the byte where the fault lies (at the end: the text is too short).
TEST(SetupLink, SaysWhatIsWrongAndWhere) {
  constexpr Side Y = Side::kUser;
  constexpr Side E = Side::kEnemy;
  const std::string worked(kWorkedRun);
  const std::string user = worked.substr(0, worked.find('/', 3));
  const std::string enemy = worked.substr(user.size() + 1);
  struct Case {
    std::string text;
    LinkFault fault;
    Side side;
    std::size_t field;
  };
  const Case cases[] = {
      {"^", LinkFault::kNoVersion, Y, 0},
      {"#^", LinkFault::kNoVersion, Y, 0},
      {"v^2" + worked.substr(2), LinkFault::kNoVersion, Y, 0},
      {"^V1" + worked.substr(2), LinkFault::kNoVersion, Y, 0},
      {"^ " + worked, LinkFault::kNoVersion, Y, 0},
      {"https://example.org/#v1^", LinkFault::kNoVersion, Y, 0},

      // A list that ends early: at its "/", or at the end.
      {"v1/^", LinkFault::kTooFew, Y, 0},
      {user + "^", LinkFault::kTooFew, E, 0},
      {user + "/^", LinkFault::kTooFew, E, 0},
      {user + "/15,15^", LinkFault::kTooFew, E, 2},
      {"v1/1,2,3^/" + enemy, LinkFault::kTooFew, Y, 3},
      {"v1/1,2,^/" + enemy, LinkFault::kTooFew, Y, 2},
      {worked.substr(0, worked.size() - 3) + "^", LinkFault::kTooFew, E, 14},
      // One number too many: at the comma after the 15th.
      {worked + "^,", LinkFault::kTooMany, E, 14},
      {worked + "^,3", LinkFault::kTooMany, E, 14},
      {user + "^,1/" + enemy, LinkFault::kTooMany, Y, 14},
      {user + "^,/" + enemy, LinkFault::kTooMany, Y, 14},

      // A stray character after a number lies in that number's field: a value, the weapon, the
      // armour and the other items, on both sides, and after the last number.
      {WithNumber(Y, 4, "3^.5"), LinkFault::kUnexpected, Y, 4},
      {WithNumber(E, 0, "20^x"), LinkFault::kUnexpected, E, 0},
      {WithNumber(Y, 5, "10^ "), LinkFault::kUnexpected, Y, 5},
      {WithNumber(Y, 4, "0^x1F"), LinkFault::kUnexpected, Y, 4},
      {WithNumber(E, 3, "1^e3"), LinkFault::kUnexpected, E, 3},
      {WithNumber(Y, 6, "17^.5"), LinkFault::kUnexpected, Y, 6},
      {WithNumber(E, 6, "36^ "), LinkFault::kUnexpected, E, 6},
      {WithNumber(Y, 7, "10^x"), LinkFault::kUnexpected, Y, 7},
      {WithNumber(E, 7, "20^-"), LinkFault::kUnexpected, E, 7},
      {WithNumber(Y, 8, "9^+"), LinkFault::kUnexpected, Y, 8},
      {WithNumber(Y, 14, "10^%"), LinkFault::kUnexpected, Y, 14},
      {WithNumber(E, 10, "3^\r"), LinkFault::kUnexpected, E, 10},
      {worked + "/1^/", LinkFault::kUnexpected, Y, 6},
      {worked + "^ ", LinkFault::kUnexpected, E, 14},
      {worked + "^\r", LinkFault::kUnexpected, E, 14},
      {"#" + worked + "^#" + worked, LinkFault::kUnexpected, E, 14},
      // The characters next to the digits, ":" after "9" and "/" before "0", are no digits.
      {WithNumber(Y, 0, "20^:"), LinkFault::kUnexpected, Y, 0},
      {WithNumber(E, 5, "8^:1"), LinkFault::kUnexpected, E, 5},
      {WithNumber(Y, 6, "17^:"), LinkFault::kUnexpected, Y, 6},
      {WithNumber(E, 7, "2^:"), LinkFault::kUnexpected, E, 7},
      {WithNumber(Y, 14, "10^:"), LinkFault::kUnexpected, Y, 14},
      {WithNumber(E, 14, "11^:"), LinkFault::kUnexpected, E, 14},
      {WithNumber(Y, 2, "^:12"), LinkFault::kNotANumber, Y, 2},
      {WithNumber(E, 9, "^:"), LinkFault::kNotANumber, E, 9},
      {WithNumber(Y, 3, "1^/8"), LinkFault::kTooFew, Y, 4},

      // No number where one is due; for a lone "-", at the byte after it.
      {WithNumber(Y, 0, "^"), LinkFault::kNotANumber, Y, 0},
      {WithNumber(Y, 3, "18,^"), LinkFault::kNotANumber, Y, 4},
      {WithNumber(E, 2, "^+14"), LinkFault::kNotANumber, E, 2},
      {WithNumber(E, 2, "^ 14"), LinkFault::kNotANumber, E, 2},
      {WithNumber(E, 2, "^x"), LinkFault::kNotANumber, E, 2},
      {WithNumber(E, 2, "-^-1"), LinkFault::kNotANumber, E, 2},
      {WithNumber(Y, 5, "-^"), LinkFault::kNotANumber, Y, 5},
      {WithNumber(Y, 14, "-^"), LinkFault::kNotANumber, Y, 14},
      {WithNumber(E, 6, "-^"), LinkFault::kNotANumber, E, 6},
      {WithNumber(E, 14, "-^"), LinkFault::kNotANumber, E, 14},
      {WithNumber(E, 0, "-^x"), LinkFault::kNotANumber, E, 0},

      // A number that is wrong as a whole: at its first byte, its "-" or its first digit.
      {WithNumber(Y, 4, "^030"), LinkFault::kLeadingZero, Y, 4},
      {WithNumber(Y, 4, "^-00"), LinkFault::kLeadingZero, Y, 4},
      {WithNumber(E, 8, "^01"), LinkFault::kLeadingZero, E, 8},
      {WithNumber(Y, 0, "^32768"), LinkFault::kOutOfRange, Y, 0},
      {WithNumber(E, 5, "^-32769"), LinkFault::kOutOfRange, E, 5},
      {WithNumber(E, 5, "^99999999999999999999999"), LinkFault::kOutOfRange, E, 5},
      {WithNumber(Y, 6, "^42"), LinkFault::kNotOnMenu, Y, 6},
      {WithNumber(Y, 6, "^-1"), LinkFault::kNotOnMenu, Y, 6},
      {WithNumber(E, 7, "^21"), LinkFault::kNotOnMenu, E, 7},
      {WithNumber(Y, 8, "^0"), LinkFault::kNotOnMenu, Y, 8},
      {WithNumber(Y, 8, "^13"), LinkFault::kNotOnMenu, Y, 8},
      {WithNumber(E, 14, "^12"), LinkFault::kNotOnMenu, E, 14},
      {WithNumber(E, 14, "^65547"), LinkFault::kNotOnMenu, E, 14},
      {WithNumber(E, 8, "^-0"), LinkFault::kNotOnMenu, E, 8},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    const std::size_t where = text.find('^');
    ASSERT_NE(where, std::string::npos) << text;
    text.erase(where, 1);
    SCOPED_TRACE(text);
    const LinkReading reading = ReadSetupLink(text);
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(reading.offset, where);
    EXPECT_EQ(reading.side, c.side);
    EXPECT_EQ(reading.field, c.field);
  }
}

// The owned items' faults lie in the user's item fields, the tenth group's in the last.
TEST(SetupLink, SaysWhatIsWrongWithTheOwnedItems) {
  struct Case {
    std::string owned;  // "^" marks where the fault lies
    LinkFault fault;
    std::size_t field;
  };
  const Case cases[] = {
      {"^x", LinkFault::kNotANumber, 6},
      {"1,^,2", LinkFault::kNotANumber, 6},
      {"1,^", LinkFault::kNotANumber, 6},
      {"1;^-2", LinkFault::kNotANumber, 7},
      {"1;2;^03", LinkFault::kLeadingZero, 8},
      {"1;2;^13", LinkFault::kNotOnMenu, 8},
      {"^42", LinkFault::kNotOnMenu, 6},
      {";^21", LinkFault::kNotOnMenu, 7},
      {";;;;;;;;^12", LinkFault::kNotOnMenu, 14},
      {"1^ ", LinkFault::kUnexpected, 6},
      {";;3^x", LinkFault::kUnexpected, 8},
      {"1;2;3;4;1;6;7;8;9^;1", LinkFault::kUnexpected, 14},
      {";;;;;;;;^;", LinkFault::kUnexpected, 14},
  };
  for (const Case& c : cases) {
    std::string text = std::string(kWorkedRun) + "/" + c.owned;
    const std::size_t where = text.find('^');
    text.erase(where, 1);
    SCOPED_TRACE(text);
    const LinkReading reading = ReadSetupLink(text);
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(reading.offset, where);
    EXPECT_EQ(reading.side, Side::kUser);
    EXPECT_EQ(reading.field, c.field);
    EXPECT_TRUE(reading.in_owned);
  }
  EXPECT_FALSE(ReadSetupLink(std::string(kWorkedRun) + "x").in_owned);
}

// Numbers in any order, twice, and the none entry are read; the worn entry and none count as owned
// whether listed or not; and the code is written in one normal form.
TEST(SetupLink, ReadsAndWritesTheOwnedItems) {
  const std::string worked(kWorkedRun);
  const auto read = [](const std::string& text) {
    const LinkReading reading = ReadSetupLink(text);
    EXPECT_EQ(reading.fault, LinkFault::kNone) << text;
    return reading.setup;
  };
  constexpr std::size_t kHelmet = 8;
  const DuelSetup nothing = read(worked + "/");
  EXPECT_FALSE(Owns(nothing, kHelmet, 1));
  EXPECT_TRUE(Owns(nothing, kHelmet, 9));   // worn
  EXPECT_TRUE(Owns(nothing, kHelmet, 12));  // none
  EXPECT_TRUE(Owns(read(worked), kHelmet, 1));

  const struct {
    std::string owned;
    std::string code;
  } cases[] = {
      {"", worked},  // no part: everything is owned
      {"/", worked + "/17;10;9;2;3;8;7;9;10"},
      {"/;;", worked + "/17;10;9;2;3;8;7;9;10"},
      {"/;;5,3,3,12", worked + "/17;10;3,5,9;2;3;8;7;9;10"},
      {"/41,0,1;;;;;;;;", worked + "/1,17,41;10;9;2;3;8;7;9;10"},
  };
  for (const auto& c : cases) EXPECT_EQ(SetupCode(read(worked + c.owned)), c.code) << c.owned;

  // Every entry listed is every entry owned: no part.
  std::string all = worked + "/";
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    if (f > kFirstItemField) all += ';';
    for (int n = kSetupOrder[f].lowest(); n <= kSetupOrder[f].highest(); ++n) {
      all += (n == kSetupOrder[f].lowest() ? "" : ",") + std::to_string(n);
    }
  }
  EXPECT_EQ(SetupCode(read(all)), worked);

  // None worn and nothing owned: nothing after the last "/"; the empty groups at the end go.
  DuelSetup bare = nothing;
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const SetupField& field = kSetupOrder[f];
    field.In(bare.Y) = field.category->IsNone(field.lowest()) ? field.lowest() : field.highest();
  }
  const std::string enemy = worked.substr(worked.rfind('/'));
  EXPECT_EQ(SetupCode(bare), "v1/20,15,12,18,30,10,0,0,12,7,4,10,8,10,11" + enemy + "/");
  bare.Y.equipment.hat = 3;
  EXPECT_EQ(SetupCode(bare), "v1/20,15,12,18,30,10,0,0,3,7,4,10,8,10,11" + enemy + "/;;3");

  // A set put on leaves the entries it took off owned.
  DuelSetup worn = nothing;
  Equipment set = worn.Y.equipment;
  set.hat = 5;
  set.weapon = 1;
  WearSet(worn, set);
  EXPECT_EQ(SetupCode(worn),
            "v1/20,15,12,18,30,10,1,10,5,2,3,8,7,9,10" + enemy + "/1,17;10;5,9;2;3;8;7;9;10");
}

// A link as a chat or a mail leaves it: encoded, or at the end of a sentence.
TEST(SetupLink, TidiesAPastedLink) {
  const std::string worked(kWorkedRun);
  const std::string encoded = "v1%2F20%2c15" + worked.substr(8);
  const struct {
    std::string text;
    std::string tidy;
  } cases[] = {
      {worked + ".", worked},
      {worked + "\xC2\xBB.", worked},
      {"\xC2\xAB" + worked + "\xC2\xBB", "\xC2\xAB" + worked},
      {worked + " \t\r\n\xC2\xA0", worked},
      {worked + ".,;:!?)\"'", worked},
      {"(" + worked + ")!", "(" + worked},
      // Undone after the first "#" only, either case of digit; where there is none, throughout.
      {"https://x.org/a%20b.html#" + encoded, "https://x.org/a%20b.html#" + worked},
      {"https://x.org/#v1/1%23" + worked, "https://x.org/#v1/1#" + worked},
      {encoded, worked},
      {"%23" + encoded, "#" + worked},
      // Encoded trailing characters go as well: a blank, "»", a no-break space.
      {worked + "%20%C2%BB%c2%a0%2E", worked},
      // Once: what decoding makes is not decoded again.
      {worked + "%2541", worked + "%41"},
      // A "%" without two hexadecimal digits stays.
      {worked + "%", worked + "%"},
      {worked + "%2", worked + "%2"},
      {worked + "%zz", worked + "%zz"},
      {worked + "%%41", worked + "%A"},
      {"v1/%", "v1/%"},
      // Only a trailing run goes, and only of those characters: "л" ends in the byte of "»".
      {"v1/3.5.", "v1/3.5"},
      {worked + "\xD0\xBB", worked + "\xD0\xBB"},
      {worked + "\xC2", worked + "\xC2"},
      {worked + ".x", worked + ".x"},
      {"", ""},
      {" .", ""},
      // Blanks before the code and after its commas go, encoded or not; others stay.
      {"%20" + worked, worked},
      {" \t\xC2\xA0" + worked, worked},
      {"https://x.org/#%20%20" + encoded, "https://x.org/#" + worked},
      {"#\n" + worked, "#" + worked},
      {"v1/20, 15,%2012,\r\n" + worked.substr(12), worked},
      {"v1/20 ,15", "v1/20 ,15"},
      {"v1/ 20,15/ 1", "v1/ 20,15/ 1"},
      {"https://x.org/a b.html#v1/1", "https://x.org/a b.html#v1/1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TidyPastedLink(c.text), c.tidy);
  }
  for (const std::string& text : {worked + ".", encoded + "%2E", "#" + worked + "\xC2\xA0\n",
                                  "#%20" + worked.substr(0, 9) + " " + worked.substr(9)}) {
    SCOPED_TRACE(text);
    const LinkReading reading = ReadPastedLink(text);
    ASSERT_EQ(reading.fault, LinkFault::kNone);
    EXPECT_TRUE(Same(reading.setup, kExampleSetup));
  }
  // The strict reader refuses them still.
  EXPECT_EQ(ReadSetupLink(worked + ".").fault, LinkFault::kUnexpected);
  EXPECT_EQ(ReadSetupLink(encoded).fault, LinkFault::kNoVersion);
}

TEST(SetupLink, LimitsOfEachRange) {
  const struct {
    Side side;
    std::size_t field;
    std::string_view number;
  } valid[] = {
      {Side::kUser, 0, "32767"}, {Side::kUser, 0, "-32768"}, {Side::kEnemy, 5, "0"},
      {Side::kEnemy, 5, "-0"},   {Side::kUser, 6, "0"},      {Side::kUser, 6, "41"},
      {Side::kEnemy, 7, "0"},    {Side::kEnemy, 7, "20"},    {Side::kUser, 8, "1"},
      {Side::kUser, 8, "12"},    {Side::kEnemy, 14, "11"},
  };
  for (const auto& c : valid) {
    const std::string text = WithNumber(c.side, c.field, c.number);
    SCOPED_TRACE(text);
    const LinkReading reading = ReadSetupLink(text);
    ASSERT_EQ(reading.fault, LinkFault::kNone);
    EXPECT_EQ(std::to_string(kSetupOrder[c.field].In(reading.setup[c.side])),
              c.number == "-0" ? "0" : c.number);
  }
}

}  // namespace
}  // namespace duelcalc
