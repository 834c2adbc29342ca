/*
 * Checks the bytes of _text in the encoding the build selects, and the character counts both
 * encodings share.
 */
#include "dialogue/text.h"

#include <gtest/gtest.h>

namespace duelcalc {
namespace {

#ifndef DUELCALC_UTF8
TEST(Text, IsWrittenInWindows1251) {
  EXPECT_EQ("АБЯабя"_text, "\xC0\xC1\xDF\xE0\xE1\xFF");
  // These lie outside the computed range А to я, so each byte comes from the kUpperHalf lookup.
  EXPECT_EQ("Ёё№€—"_text, "\xA8\xB8\xB9\x88\x97");
  EXPECT_EQ("1-\tМЕЧИ.\n"_text, "1-\t\xCC\xC5\xD7\xC8.\n");
  EXPECT_EQ("$\" \\"_text, "$\" \\");
}
#else
TEST(Text, KeepsItsUtf8) {
  EXPECT_EQ("МЕЧИ №"_text, "\xD0\x9C\xD0\x95\xD0\xA7\xD0\x98 \xE2\x84\x96");
}
#endif

TEST(Text, CountsCharactersNotBytes) {
  // In UTF-8 this is 10 bytes, 4 of them uncounted continuation bytes.
  static_assert(Characters("СИЛА: "_text) == 6);
  static_assert(Characters(""_text) == 0);
  static_assert(kRepeat<'*', 80>.size() == 80);
  EXPECT_EQ((kRepeat<'_', 3>), "___");
}

}  // namespace
}  // namespace duelcalc
