/*
 * Pins the exact bytes of encoded literals and the size and content of repeated text.
 */
#include "text/text.h"

#include <gtest/gtest.h>

namespace duelcalc {
namespace {

TEST(Text, IsWrittenInWindows1251) {
  EXPECT_EQ("АБЯабя"_text, "\xC0\xC1\xDF\xE0\xE1\xFF");
  // These lie outside the run from А to я, so Byte finds them by searching kUpperHalf.
  EXPECT_EQ("Ёё№€—"_text, "\xA8\xB8\xB9\x88\x97");
  EXPECT_EQ("Ѕѕ¤"_text, "\xBD\xBE\xA4");
  EXPECT_EQ("1-\tМЕЧИ.\n"_text, "1-\t\xCC\xC5\xD7\xC8.\n");
  EXPECT_EQ("$\" \\"_text, "$\" \\");
}

TEST(Text, RepeatsOneCharacter) {
  static_assert(kRepeat<'*', 80>.size() == 80);
  EXPECT_EQ((kRepeat<'_', 3>), "___");
}

}  // namespace
}  // namespace duelcalc
