/*
 * Checks Windows1251Output from the stream on top of it: the bytes that reach a string stream, for
 * chosen texts and for a round trip through Utf8Output, and the stream's state when a
 * LimitedOutput fails.
 */
#include "terminal/windows1251_output.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "limited_output.h"
#include "terminal/utf8_output.h"

namespace duelcalc {
namespace {

std::string ThroughWindows1251Output(const std::string& utf8) {
  std::ostringstream target;
  Windows1251Output windows1251(*target.rdbuf());
  std::ostream out(&windows1251);
  out << utf8;
  // A write that came up short has already set the stream's badbit, so this one check covers both
  // the write and the flush.
  EXPECT_TRUE(out.flush());
  return target.str();
}

TEST(Windows1251Output, WritesEachCharacterInWindows1251) {
  struct Case {
    const char* utf8;
    const char* windows1251;
  };
  const Case cases[] = {
      {"", ""},
      {"/opt/Путь/Readme.txt", "/opt/\xCF\xF3\xF2\xFC/Readme.txt"},
      {"АЯаяЁё№€—Ђї", "\xC0\xDF\xE0\xFF\xA8\xB8\xB9\x88\x97\x80\xBF"},
      // Characters that Windows-1251 lacks, a byte outside UTF-8 and a character cut short.
      {"ü中😀", "???"},
      {"a\xFF"
       "b\xE2\x82"
       "c\xD0",
       "a?b?c?"},
      // Forms that UTF-8 forbids: too long, a surrogate, past U+10FFFF.
      {"\xC0\xAF\xE0\x80\xAF\xED\xA0\x80\xF4\x90\x80\x80", "?????"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ThroughWindows1251Output(c.utf8), c.windows1251);
  }
}

TEST(Windows1251Output, GivesBackWhatUtf8OutputMadeOfEveryByte) {
  for (int byte = 1; byte < 256; ++byte) {
    if (byte == 0x98) continue;  // unassigned
    SCOPED_TRACE(byte);
    std::ostringstream utf8;
    Utf8Output to_utf8(*utf8.rdbuf());
    std::ostream(&to_utf8) << static_cast<char>(byte);
    EXPECT_EQ(ThroughWindows1251Output(utf8.str()), std::string(1, static_cast<char>(byte)));
  }
}

TEST(Windows1251Output, PassesOnTheTargetsFailures) {
  for (const auto failure : {LimitedOutput::kOnWrite, LimitedOutput::kOnFlush}) {
    SCOPED_TRACE(failure);
    // With room for 1 byte, the 4 that "Путь" becomes overrun it: kOnWrite takes 1, so xsputn()
    // returns 0, while kOnFlush takes all 4 and fails in sync().
    LimitedOutput target(1, failure);
    Windows1251Output windows1251(target);
    std::ostream out(&windows1251);
    out << "Путь";
    out.flush();
    EXPECT_FALSE(out.good());
  }
}

}  // namespace
}  // namespace duelcalc
