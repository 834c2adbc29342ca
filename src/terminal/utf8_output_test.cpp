/*
 * Writes Windows-1251 bytes through Utf8Output into a string and compares the result with the
 * expected UTF-8. Most tests use ThroughUtf8Output, which makes a new converter for each text. The
 * test of changed texts keeps one converter across writes, because its store of kept texts is what
 * is being tried. The last test swaps the string for a target that fails and looks at the stream's
 * state.
 */
#include "terminal/utf8_output.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "limited_output.h"

#ifndef _WIN32
#include <iconv.h>
#endif

namespace duelcalc {
namespace {

std::string ThroughUtf8Output(const std::string& windows1251) {
  std::ostringstream target;
  Utf8Output utf8(*target.rdbuf());
  std::ostream out(&utf8);
  out << windows1251;
  // False if the write or the flush failed. An ASSERT would not compile here, as it returns
  // without a value.
  EXPECT_TRUE(out.flush());
  return target.str();
}

TEST(Utf8Output, WritesEachCharacterInUtf8) {
  struct Case {
    const char* windows1251;
    const char* utf8;
  };
  const Case cases[] = {
      {"", ""},           {"\t%.\n", "\t%.\n"},    {"\xC0\xDF\xE0\xFF", "АЯая"},
      {"\xA8\xB8", "Ёё"}, {"\xB9\x88\x97", "№€—"}, {"\x80\xBF", "Ђї"},
      {"\xA0", "\u00A0"}, {"\x98", "\uFFFD"},  // the unassigned byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ThroughUtf8Output(c.windows1251), c.utf8);
  }
  // The length is given because a string made from a plain literal would end at the zero byte.
  EXPECT_EQ(ThroughUtf8Output(std::string("\0\x7F", 2)), std::string("\0\x7F", 2));
}

#ifndef _WIN32
/// What the C library's iconv makes of one Windows-1251 byte, or "" where it has no character.
std::string IconvUtf8(unsigned char byte) {
  const iconv_t converter = iconv_open("UTF-8", "CP1251");
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
  char in[1] = {static_cast<char>(byte)};
  char out[8];
  char* in_next = in;
  char* out_next = out;
  std::size_t in_left = 1;
  std::size_t out_left = sizeof out;
  // iconv returns 0 for an exact conversion and -1 for a byte it has no character for.
  const bool converted = iconv(converter, &in_next, &in_left, &out_next, &out_left) == 0;
  iconv_close(converter);
  return converted ? std::string(out, out_next) : std::string();
}

TEST(Utf8Output, AgreesWithIconvOnEveryByte) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string expected = IconvUtf8(static_cast<unsigned char>(byte));
    if (expected.empty()) continue;  // 0x98
    SCOPED_TRACE(byte);
    // A single byte is below the 12 of kKeptSize, so it is converted directly and no kept text can
    // stand in for it.
    EXPECT_EQ(ThroughUtf8Output(std::string(1, static_cast<char>(byte))), expected);
  }
}
#endif

TEST(Utf8Output, ConvertsTextsOfAnyLength) {
  // Two-byte characters across the buffer's slices, with a one-byte tail.
  const std::string windows1251 = std::string(100'000, '\xC4') + "!";
  std::string utf8;
  for (int i = 0; i < 100'000; ++i) utf8 += "Д";
  // The 100,001 bytes exceed kSlice, so they go out as 24 slices of 4096 and a last one of 1697.
  EXPECT_EQ(ThroughUtf8Output(windows1251), utf8 + "!");
}

TEST(Utf8Output, ConvertsATextAgainWhereItChanged) {
  // The same place, long texts and short, written again with other bytes each time.
  std::string place(40, '\xC0');
  std::ostringstream target;
  Utf8Output utf8(*target.rdbuf());
  std::ostream out(&utf8);
  std::string expected;
  // The sizes 40, 40 and 12 go through the kept texts and, sharing an address, land in the same
  // slot; 3 is converted directly. The second text differs from the first only in its last byte,
  // the third from the second in length.
  for (const std::size_t size : {40u, 40u, 12u, 3u}) {
    out.write(place.data(), static_cast<std::streamsize>(size));
    for (std::size_t i = 0; i < size; ++i) expected += place[i] == '\xC0' ? "А" : "Б";
    // Changed only after `expected` has taken the bytes just written, so the change shows from the
    // next write on.
    place[size - 1] = '\xC1';
  }
  out.flush();
  EXPECT_EQ(target.str(), expected);
}

TEST(Utf8Output, PassesOnTheTargetsFailures) {
  for (const auto failure : {LimitedOutput::kOnWrite, LimitedOutput::kOnFlush}) {
    SCOPED_TRACE(failure);
    LimitedOutput target(3, failure);
    Utf8Output utf8(target);
    std::ostream out(&utf8);
    out << "\xC4\xC0";  // 4 bytes in UTF-8
    out.flush();
    // Checked after both the write and the flush, since the failure may come from either.
    EXPECT_FALSE(out.good());
  }
}

}  // namespace
}  // namespace duelcalc
