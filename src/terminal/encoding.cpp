#include "terminal/encoding.h"

#include <cctype>
#include <string>

#ifndef _WIN32
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#endif

namespace duelcalc {

bool NamesUtf8(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  const std::string_view named = dot == std::string_view::npos ? locale : locale.substr(dot + 1);
  std::string codeset;
  for (const char c : named.substr(0, named.find('@'))) {
    if (c != '-') codeset += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return codeset == "utf8";
}

#ifdef _WIN32

Encoding ReaderEncoding(int /*fd*/) {
  return Encoding::kWindows1251;
}

Encoding OwnWordsEncoding(int fd) {
  return ReaderEncoding(fd);
}

bool SystemTextIsUtf8() {
  return true;
}

#else

namespace {

/// The locale that the environment names for the character set, as the C library picks it.
std::string_view NamedLocale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

/// Whether the character set of the user's locale is UTF-8.
bool LocaleIsUtf8() {
  // Asked of the C library and then given back, so that nothing else in the run depends on the
  // locale.
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current != nullptr ? current : "C";
  if (std::setlocale(LC_CTYPE, "") == nullptr) {
    // A locale this system does not have, as often over ssh: its name still tells what the
    // terminal shows.
    return NamesUtf8(NamedLocale());
  }
  const bool utf8 = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  std::setlocale(LC_CTYPE, saved.c_str());
  return utf8;
}

Encoding InLocale() {
  return LocaleIsUtf8() ? Encoding::kUtf8 : Encoding::kWindows1251;
}

}  // namespace

Encoding ReaderEncoding(int fd) {
  return isatty(fd) == 1 ? InLocale() : Encoding::kWindows1251;
}

Encoding OwnWordsEncoding(int /*fd*/) {
  return InLocale();
}

bool SystemTextIsUtf8() {
  return LocaleIsUtf8();
}

#endif

}  // namespace duelcalc
