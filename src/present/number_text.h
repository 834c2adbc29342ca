// Numbers as text, for the presentation's own files: the shortest form that reads back to the
// same double, and a fixed number of decimals, each with "." for the point.
//
//   52 -> "52", 1.2 -> "1.2", 0.1 + 0.2 -> "0.30000000000000004"; 45.8 to 1 decimal -> "45.8"
#ifndef DUELCALC_PRESENT_NUMBER_TEXT_H_
#define DUELCALC_PRESENT_NUMBER_TEXT_H_

#include <array>
#include <cstddef>
#include <string>

namespace duelcalc {

/// The most decimals AppendFixed writes.
inline constexpr int kMostPlaces = 12;

/// 10 to the power of 0 to kMostPlaces, each exact.
inline constexpr std::array<double, kMostPlaces + 1> kPowersOfTen = [] {
  std::array<double, kMostPlaces + 1> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

/// Appends the shortest text that reads back to the same double.
void AppendShortest(std::string& out, double number);

/// Appends the number rounded to `places` decimals, 0 to kMostPlaces, a tie to the even digit.
void AppendFixed(std::string& out, double number, int places);

}  // namespace duelcalc

#endif  // DUELCALC_PRESENT_NUMBER_TEXT_H_
