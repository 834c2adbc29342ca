#include "terminal/encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace duelcalc {
namespace {

TEST(NamesUtf8, ReadsTheCharacterSetOfALocaleName) {
  struct Case {
    const char* locale;
    bool utf8;
  };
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

#ifndef _WIN32
/// Sets a variable of the environment for its lifetime, or unsets it for nullptr, and then puts
/// back what was there.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }
  ~Variable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The first of LC_ALL, LC_CTYPE and LANG that is set and not empty names the character set; an
// empty one counts as unset. So for a locale the system has, and for one it lacks, which only its
// name tells of.
TEST(OwnWordsEncoding, FollowsTheFirstLocaleVariableThatIsNotEmpty) {
  constexpr const char* kUnset = nullptr;
  constexpr const char* kUtf8 = "U";
  constexpr const char* kOther = "O";
  struct Case {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    bool utf8;
  };
  const Case cases[] = {
      {kUnset, kUnset, kUnset, false}, {"", "", "", false},
      {kUtf8, kUnset, kUnset, true},   {kUtf8, kOther, kOther, true},
      {kOther, kUtf8, kUtf8, false},   {"", kUtf8, kUnset, true},
      {"", kUtf8, kOther, true},       {"", kOther, kUtf8, false},
      {kUnset, kUtf8, kOther, true},   {kUnset, "", kUtf8, true},
      {"", "", kUtf8, true},           {kUnset, kOther, kUtf8, false},
      {kUnset, kUnset, kUtf8, true},   {kUnset, kUnset, kOther, false},
      {"", kUnset, kOther, false},     {kUnset, kUnset, "", false},
  };
  struct Names {
    const char* utf8;
    const char* other;
  };
  for (const Names names : {Names{"C.UTF-8", "C"}, Names{"xx_YY.UTF-8", "xx_YY.KOI8-R"}}) {
    const auto named = [&](const char* value) -> const char* {
      if (value == kUtf8) return names.utf8;
      if (value == kOther) return names.other;
      return value;
    };
    for (const Case& c : cases) {
      const auto shown = [](const char* value) {
        return value == nullptr ? std::string("unset") : '"' + std::string(value) + '"';
      };
      SCOPED_TRACE(testing::Message()
                   << "LC_ALL " << shown(named(c.lc_all)) << ", LC_CTYPE "
                   << shown(named(c.lc_ctype)) << ", LANG " << shown(named(c.lang)));
      const Variable lc_all("LC_ALL", named(c.lc_all));
      const Variable lc_ctype("LC_CTYPE", named(c.lc_ctype));
      const Variable lang("LANG", named(c.lang));
      EXPECT_EQ(OwnWordsEncoding(1), c.utf8 ? Encoding::kUtf8 : Encoding::kWindows1251);
      EXPECT_EQ(SystemTextIsUtf8(), c.utf8);
    }
  }
}
#endif

}  // namespace
}  // namespace duelcalc
