#include "terminal/encoding.h"

#ifndef _WIN32
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <string>
#include <string_view>
#endif

namespace duelcalc {

#ifdef _WIN32

Encoding ReaderEncoding(int /*fd*/) {
  return Encoding::kWindows1251;
}

#else

Encoding ReaderEncoding(int fd) {
  if (isatty(fd) != 1) return Encoding::kWindows1251;
  // The character set of the user's locale, asked of the C library and then given back, so
  // that nothing else in the run depends on the locale.
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current != nullptr ? current : "C";
  if (std::setlocale(LC_CTYPE, "") == nullptr) return Encoding::kWindows1251;
  const std::string_view codeset = nl_langinfo(CODESET);
  const bool utf8 = codeset == "UTF-8";
  std::setlocale(LC_CTYPE, saved.c_str());
  return utf8 ? Encoding::kUtf8 : Encoding::kWindows1251;
}

#endif

}  // namespace duelcalc
