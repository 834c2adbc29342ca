/*
 * Checks that a setup and its link code turn into each other without loss, and that a damaged code
 * is refused with the right fault at the right place. One worked code anchors the tests: it is
 * written from and read back to kExampleSetup, and WithNumber swaps single numbers in it to make
 * the fault and limit cases. Random setups then cover the round trip, and randomly edited codes
 * are given to both readers, whose results must match. Same decides when two setups are equal.
 */
#include "presentation/setup_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <string>

#include "setup_runs.h"

namespace duelcalc {
namespace {

// The user's 15 numbers, then the enemy's 15, each list in the order of kSetupOrder. Field indexes
// in the tests count from 0 within one list.
constexpr std::string_view kWorkedRun =
    "v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11";

// Compares through kSetupOrder on both sides, so a difference in anything that table does not
// reach goes unnoticed.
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
    // An assertion, not an expectation: the setup is compared only once the reading has succeeded.
    ASSERT_EQ(reading.fault, LinkFault::kNone);
    EXPECT_TRUE(Same(reading.setup, kExampleSetup));
  }
}

TEST(SetupLink, ReadsBackWhatItWrites) {
  // A fixed seed, so that a failing run can be repeated.
  std::mt19937 random(7);
  for (int run = 0; run < 200; ++run) {
    DuelSetup setup;
    for (Side side : kSides) {
      for (const SetupField& field : kSetupOrder) {
        // Both ends are included, so the lowest and highest value of a field can be drawn too.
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
  // The enemy's last number has no separator after it and runs to the end of the code.
  const std::size_t end = code.find_first_of(",/", start);
  return code.replace(start, (end == std::string::npos ? code.size() : end) - start, number);
}

TEST(SetupLink, Faults) {
  constexpr Side Y = Side::kUser;
  constexpr Side E = Side::kEnemy;
  // The version and the user's list, without the slash after it; the search starts at 3 to pass
  // the slash of "v1/". Below, user.substr(3) is the bare list, put in as the enemy's.
  const std::string user = std::string(kWorkedRun.substr(0, kWorkedRun.find('/', 3)));
  struct Case {
    std::string text;
    LinkFault fault;
    Side side;
    std::size_t field;
  };
  // With too few numbers the field is the first one missing: after "/15,15" it is the enemy's
  // field 2. A stray character after field 4 is reported at field 5, but after the last number the
  // field stays 14. "18," leaves field 4 empty, and that is the fault, not the extra number it
  // causes. 65547 is 65536 + 11 and would pass as the valid item 11 if it were cut to 16 bits
  // before the menu check.
  const Case cases[] = {
      {"", LinkFault::kNoVersion, Y, 0},
      {"#", LinkFault::kNoVersion, Y, 0},
      {"v2" + std::string(kWorkedRun.substr(2)), LinkFault::kNoVersion, Y, 0},
      {"V1" + std::string(kWorkedRun.substr(2)), LinkFault::kNoVersion, Y, 0},
      {" " + std::string(kWorkedRun), LinkFault::kNoVersion, Y, 0},
      {"v1/", LinkFault::kTooFew, Y, 0},
      {user, LinkFault::kTooFew, E, 0},
      {user + "/", LinkFault::kTooFew, E, 0},
      {user + "/15,15", LinkFault::kTooFew, E, 2},
      {"v1/1,2,3/" + user.substr(3), LinkFault::kTooFew, Y, 3},
      {std::string(kWorkedRun) + ",", LinkFault::kTooMany, E, 14},
      {std::string(kWorkedRun) + ",3", LinkFault::kTooMany, E, 14},
      {user + ",1/" + user.substr(3), LinkFault::kTooMany, Y, 14},
      {user + ",/" + user.substr(3), LinkFault::kTooMany, Y, 14},
      {std::string(kWorkedRun) + "/", LinkFault::kUnexpected, E, 14},
      {std::string(kWorkedRun) + " ", LinkFault::kUnexpected, E, 14},
      {std::string(kWorkedRun) + "\r", LinkFault::kUnexpected, E, 14},
      {WithNumber(Y, 3, "18,"), LinkFault::kNotANumber, Y, 4},
      {WithNumber(Y, 0, ""), LinkFault::kNotANumber, Y, 0},
      {WithNumber(E, 2, "+14"), LinkFault::kNotANumber, E, 2},
      {WithNumber(E, 2, " 14"), LinkFault::kNotANumber, E, 2},
      {WithNumber(E, 2, "-"), LinkFault::kNotANumber, E, 2},
      {WithNumber(E, 2, "--1"), LinkFault::kNotANumber, E, 2},
      {WithNumber(E, 2, "x"), LinkFault::kNotANumber, E, 2},
      {WithNumber(Y, 4, "30 "), LinkFault::kUnexpected, Y, 5},
      {WithNumber(Y, 4, "3.5"), LinkFault::kUnexpected, Y, 5},
      {WithNumber(Y, 4, "0x1F"), LinkFault::kUnexpected, Y, 5},
      {WithNumber(Y, 4, "1e3"), LinkFault::kUnexpected, Y, 5},
      {WithNumber(Y, 4, "030"), LinkFault::kLeadingZero, Y, 4},
      {WithNumber(Y, 4, "-00"), LinkFault::kLeadingZero, Y, 4},
      {WithNumber(Y, 0, "32768"), LinkFault::kOutOfRange, Y, 0},
      {WithNumber(E, 5, "-32769"), LinkFault::kOutOfRange, E, 5},
      {WithNumber(E, 5, "99999999999999999999999"), LinkFault::kOutOfRange, E, 5},
      {WithNumber(Y, 6, "42"), LinkFault::kNotOnMenu, Y, 6},
      {WithNumber(Y, 6, "-1"), LinkFault::kNotOnMenu, Y, 6},
      {WithNumber(E, 7, "21"), LinkFault::kNotOnMenu, E, 7},
      {WithNumber(Y, 8, "0"), LinkFault::kNotOnMenu, Y, 8},
      {WithNumber(Y, 8, "13"), LinkFault::kNotOnMenu, Y, 8},
      {WithNumber(E, 14, "12"), LinkFault::kNotOnMenu, E, 14},
      {WithNumber(E, 14, "65547"), LinkFault::kNotOnMenu, E, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LinkReading reading = ReadSetupLink(c.text);
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(reading.side, c.side);
    EXPECT_EQ(reading.field, c.field);
    EXPECT_FALSE(LinkFaultText(c.fault).empty());
  }
}

TEST(SetupLink, LimitsOfEachRange) {
  // The last accepted values, next to the refused ones in Faults: field 6 takes 41 and not 42,
  // field 8 takes 1 to 12 and neither 0 nor 13.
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
    // Compared as text; "-0" is the exception, since an integer zero has no sign to give back.
    EXPECT_EQ(std::to_string(kSetupOrder[c.field].In(reading.setup[c.side])),
              c.number == "-0" ? "0" : c.number);
  }
}

// Codes near the valid ones, a few bytes changed, put in or left out: the quick reading of plain
// codes and the reading in steps tell the same of each, fault, place and setup.
TEST(SetupLink, QuickReadingAgreesWithTheReadingInSteps) {
  constexpr std::string_view kBytes = "0123456789-,/#v1 x";
  std::mt19937 random(11);
  std::size_t valid = 0;
  for (int run = 0; run < 20000; ++run) {
    std::string code = SetupCode(RandomSetup(random));
    // From 0 to 3 edits, so about a quarter of the codes stay as written.
    const int edits = static_cast<int>(random() % 4);
    for (int edit = 0; edit < edits; ++edit) {
      // May be one past the last byte: an insertion then appends, while a replacement or removal
      // does nothing.
      const std::size_t at = random() % (code.size() + 1);
      const char byte = kBytes[random() % kBytes.size()];
      switch (random() % 3) {
        case 0:
          if (at < code.size()) code[at] = byte;
          break;
        case 1:
          code.insert(code.begin() + static_cast<std::ptrdiff_t>(at), byte);
          break;
        default:
          if (at < code.size()) code.erase(at, 1);
      }
    }
    // Replaced only after the random draws, so the codes of later runs do not depend on it.
    if (run == 0) code = "v1/1,1,1,1,1,1,,,,,,,,,/1,1,1,1,1,1,,,,,,,,,";  // the fewest bytes
    SCOPED_TRACE(code);
    // In memory of its own size, so that the address sanitizer sees a read past its end.
    const auto bytes = std::make_unique_for_overwrite<char[]>(code.size());
    std::copy(code.begin(), code.end(), bytes.get());
    // Unlike the string's own buffer, this one has no null byte or spare room after the last
    // character to hide an overrun.
    const std::string_view exact(bytes.get(), code.size());
    const LinkReading quick = ReadSetupLink(exact);
    const LinkReading steps = ReadSetupLinkInSteps(exact);
    ASSERT_EQ(quick.fault, steps.fault);
    ASSERT_EQ(quick.offset, steps.offset);
    ASSERT_EQ(quick.side, steps.side);
    ASSERT_EQ(quick.field, steps.field);
    // Compared after a fault as well, so both readers must leave the same setup behind when they
    // stop early.
    ASSERT_TRUE(Same(quick.setup, steps.setup));
    valid += quick.fault == LinkFault::kNone;
  }
  // Guards against agreement on faulty codes alone: some 5000 of the 20000 codes get no edit, and
  // edited ones that remain valid lift the count above that.
  EXPECT_GT(valid, 5000u);  // the plain codes among them, most with no edit
}

}  // namespace
}  // namespace duelcalc
