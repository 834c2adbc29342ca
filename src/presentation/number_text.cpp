/*
 * Formats a double into the array inside the returned NumberText, so the text needs no heap
 * memory. Whole numbers from 0 to 999 take an integer path; the rest depend on what the standard
 * library offers. Text that does not fit in Fixed gives an empty view, never a cut number.
 */
#include "presentation/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace duelcalc {

// The web page's C++ library (emscripten's) has no floating-point std::to_chars: there the C
// library's printf, which knows only the "C" locale, writes the same digits.

NumberText NumberText::Shortest(double number) {
  NumberText text;
  char* const first = text.digits_.data();
  char* const last = first + text.digits_.size();
  // A whole percentage, as every probability is, the short way.
  if (number >= 0 && number < 1000 && number == static_cast<int>(number)) {
    // The range test comes before the cast, which is undefined for a double that int cannot hold.
    // Negative zero passes too and gives "0".
    text.size_ =
        static_cast<std::size_t>(std::to_chars(first, last, static_cast<int>(number)).ptr - first);
    return text;
  }
#if defined(__cpp_lib_to_chars)
  const auto [end, error] = std::to_chars(first, last, number);
  text.size_ = error == std::errc() ? static_cast<std::size_t>(end - first) : 0;
#else
  // Without this step 2000 would come out as "2e+03", which already reads back equal at precision
  // 1.
  if (std::trunc(number) == number && std::abs(number) < 1e15) {
    const auto whole = static_cast<long long>(number);
    text.size_ = static_cast<std::size_t>(std::to_chars(first, last, whole).ptr - first);
    return text;
  }
  // For 1.2, precision 1 gives "1", which differs, and precision 2 gives "1.2". 17 significant
  // digits identify any finite double.
  for (int precision = 1; precision <= 17; ++precision) {
    const int size = std::snprintf(first, text.digits_.size(), "%.*g", precision, number);
    text.size_ = size > 0 ? static_cast<std::size_t>(size) : 0;
    if (std::strtod(first, nullptr) == number) break;
  }
#endif
  return text;
}

NumberText NumberText::Fixed(double number, int places) {
  NumberText text;
  char* const first = text.digits_.data();
#if defined(__cpp_lib_to_chars)
  const auto [end, error] =
      std::to_chars(first, first + text.digits_.size(), number, std::chars_format::fixed, places);
  text.size_ = error == std::errc() ? static_cast<std::size_t>(end - first) : 0;
#else
  const int size = std::snprintf(first, text.digits_.size(), "%.*f", places, number);
  // snprintf returns the length of the whole text even when it cuts it.
  text.size_ = size > 0 && static_cast<std::size_t>(size) < text.digits_.size()
                   ? static_cast<std::size_t>(size)
                   : 0;
#endif
  return text;
}

}  // namespace duelcalc
