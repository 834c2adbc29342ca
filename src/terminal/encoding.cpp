#include "terminal/encoding.h"

#ifndef _WIN32
#include <langinfo.h>
#include <unistd.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>
#endif

namespace duelcalc {

#ifdef _WIN32

Encoding ReaderEncoding(int /*fd*/) {
  return Encoding::kWindows1251;
}

#else

namespace {

/// Whether a locale's name, such as "ru_RU.UTF-8" or "en_US.utf8@euro", names UTF-8.
bool NamesUtf8(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return false;
  std::string codeset;
  for (const char c : locale.substr(dot + 1, locale.find('@') - dot - 1)) {
    if (c != '-') codeset += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return codeset == "utf8";
}

/// The locale that the environment names for the character set, as the C library picks it.
std::string_view NamedLocale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

Encoding ReaderEncoding(int fd) {
  if (isatty(fd) != 1) return Encoding::kWindows1251;
  // The character set of the user's locale, asked of the C library and then given back, so
  // that nothing else in the run depends on the locale.
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current != nullptr ? current : "C";
  bool utf8 = false;
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    utf8 = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_CTYPE, saved.c_str());
  } else {
    // A locale this system does not have, as often over ssh: its name still tells what the
    // terminal shows.
    utf8 = NamesUtf8(NamedLocale());
  }
  return utf8 ? Encoding::kUtf8 : Encoding::kWindows1251;
}

#endif

}  // namespace duelcalc
