#include "present/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <utility>

// The page's C++ library (emscripten 3.1.6's libc++) has no floating-point std::to_chars, and
// does not define __cpp_lib_to_chars. For it alone, a number that a decimal of a few places reads
// back to, as most do, is written with the integer writer, and any other with the C library's
// printf ("%.17g", "%.*f"), which knows only the "C" locale. Once that library has it, each #if
// below goes, with the code it keeps for the page.

namespace duelcalc {
namespace {

using Digits = std::array<char, 40>;

void Append(std::string& out, const Digits& digits, const char* end) {
  out.append(digits.data(), end);
}

#if !defined(__cpp_lib_to_chars)  // for the page, whose library lacks a floating to_chars

/// Appends a decimal of `digits` with `decimals` of them after the point: 458 and 1 -> "45.8",
/// 5 and 2 -> "0.05".
void AppendDecimal(std::string& out, long long digits, int decimals) {
  if (digits < 0) out += '-';
  Digits text;
  const char* const begin = text.data();
  const char* const end =
      std::to_chars(text.data(), text.data() + text.size(), std::llabs(digits)).ptr;
  const auto size = static_cast<int>(end - begin);
  if (decimals == 0) {
    out.append(begin, end);
  } else if (size <= decimals) {
    out += "0.";
    out.append(static_cast<std::size_t>(decimals - size), '0');
    out.append(begin, end);
  } else {
    out.append(begin, end - decimals);
    out += '.';
    out.append(end - decimals, end);
  }
}

/// The fewest decimals, up to `most`, with which a decimal reads back to `number`: that many, and
/// the decimal times 10 to their power. -1 decimals where it takes more.
std::pair<int, long long> FewestDecimals(double number, int most) {
  if (!(std::abs(number) < 1e14)) return {-1, 0};
  for (int decimals = 0; decimals <= most; ++decimals) {
    const double power = kPowersOfTen[static_cast<std::size_t>(decimals)];
    const double digits = std::nearbyint(number * power);
    // A quotient of two exact numbers is rounded as reading the decimal rounds it.
    if (digits / power == number) return {decimals, static_cast<long long>(digits)};
  }
  return {-1, 0};
}
#endif

}  // namespace

void AppendShortest(std::string& out, double number) {
  Digits digits;
  char* const first = digits.data();
  char* const last = first + digits.size();
  // A whole percentage, as every probability is, the short way.
  if (number >= 0 && number < 1000 && number == static_cast<int>(number)) {
    Append(out, digits, std::to_chars(first, last, static_cast<int>(number)).ptr);
    return;
  }
#if defined(__cpp_lib_to_chars)  // but on the page, whose library lacks this to_chars
  const auto [end, error] = std::to_chars(first, last, number);
  if (error == std::errc()) Append(out, digits, end);
#else
  const auto [decimals, scaled] = FewestDecimals(number, 4);
  if (decimals >= 0) {
    AppendDecimal(out, scaled, decimals);
    return;
  }
  const int size = std::snprintf(first, digits.size(), "%.17g", number);
  if (size > 0 && static_cast<std::size_t>(size) < digits.size()) Append(out, digits, first + size);
#endif
}

void AppendFixed(std::string& out, double number, int places) {
  Digits digits;
  char* const first = digits.data();
#if defined(__cpp_lib_to_chars)  // but on the page, whose library lacks this to_chars
  const auto [end, error] =
      std::to_chars(first, first + digits.size(), number, std::chars_format::fixed, places);
  if (error == std::errc()) Append(out, digits, end);
#else
  // A number that a decimal of no more places reads back to is that decimal, padded; of up to 4
  // places, as most are, so that the padded digits stay far inside a long long.
  const auto [decimals, scaled] = places <= 4 ? FewestDecimals(number, places) : std::pair{-1, 0LL};
  if (decimals >= 0) {
    long long padded = scaled;
    for (int i = decimals; i < places; ++i) padded *= 10;
    AppendDecimal(out, padded, places);
    return;
  }
  const int size = std::snprintf(first, digits.size(), "%.*f", places, number);
  if (size > 0 && static_cast<std::size_t>(size) < digits.size()) Append(out, digits, first + size);
#endif
}

}  // namespace duelcalc
