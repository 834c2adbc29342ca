/*
 * Checks NamesUtf8 on a table of names: what follows the dot, up to any "@", decides, or the name
 * itself where it has no dot.
 */
#include "terminal/encoding.h"

#include <gtest/gtest.h>

namespace duelcalc {
namespace {

TEST(NamesUtf8, ReadsTheCharacterSetOfALocaleName) {
  struct Case {
    const char* locale;
    bool utf8;
  };
  // "xx_YY.Utf-8" passes because hyphens and case are ignored; "UTF-16" becomes "utf16" and does
  // not.
  const Case cases[] = {
      {"ru_RU.UTF-8", true},
      {"C.UTF-8", true},
      {"en_US.utf8@euro", true},
      {"xx_YY.Utf-8", true},
      {"UTF-8", true},
      {"utf8", true},
      {"UTF-8@euro", true},
      {"ru_RU.CP1251", false},
      {"ru_RU.KOI8-R", false},
      {"ru_RU", false},
      {"C", false},
      {"POSIX", false},
      {"", false},
      {"UTF-16", false},
      {"utf8x", false},
      {"ru_RU@utf8", false},  // a modifier, not a character set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(NamesUtf8(c.locale), c.utf8);
  }
}

}  // namespace
}  // namespace duelcalc
