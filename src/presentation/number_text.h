// Numbers as text, for the presentation's own files: the shortest form that reads back to the
// same double, and a fixed number of decimals.
//
//   52 -> "52", 1.2 -> "1.2", 0.1 + 0.2 -> "0.30000000000000004"; 45.8 to 1 decimal -> "45.8"
#ifndef DUELCALC_PRESENTATION_NUMBER_TEXT_H_
#define DUELCALC_PRESENTATION_NUMBER_TEXT_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace duelcalc {

/// A number's text, held in place.
class NumberText {
 public:
  /// The shortest text that reads back to the same double, with "." for the point.
  static NumberText Shortest(double number);
  /// The number rounded to `places` decimals (a tie to the even digit), with "." for the point.
  static NumberText Fixed(double number, int places);

  std::string_view view() const { return {digits_.data(), size_}; }

 private:
  std::array<char, 40> digits_{};
  std::size_t size_ = 0;
};

}  // namespace duelcalc

#endif  // DUELCALC_PRESENTATION_NUMBER_TEXT_H_
