// The first look at a setup's code when it is read quickly: where its separators lie, and whether
// it holds only the bytes that a plain code is made of, found many bytes at a time.
#ifndef DUELCALC_PRESENTATION_CODE_BYTES_H_
#define DUELCALC_PRESENTATION_CODE_BYTES_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "duel/setup.h"

namespace duelcalc {

/// `byte` in each byte of a word.
constexpr std::uint64_t Bytes(std::uint8_t byte) {
  return 0x0101010101010101u * byte;
}

/// Of each byte of a word, less '0' each, the high bit set where it is no digit: above 9.
constexpr std::uint64_t NonDigits(std::uint64_t word) {
  return (((word & Bytes(0x7F)) + Bytes(0x7F - 9)) | word) & Bytes(0x80);
}

/// How many numbers a code holds, how long a plain one can be ("-32768"), and so how long its two
/// lists can be when every number is plain.
inline constexpr std::size_t kCodeNumbers = 2 * kSetupFields;
inline constexpr std::size_t kLongestPlainNumber = 6;
inline constexpr std::size_t kLongestPlainLists =
    kCodeNumbers * kLongestPlainNumber + kCodeNumbers - 1;

/// What the bytes of a code's lists, the code without its "v1/", are.
struct CodeBytes {
  /// The places of the separators, "," and "/", in order; the first `separators` count. A
  /// survey writes up to 16 bytes past them.
  std::array<std::uint8_t, kLongestPlainLists + 16> ends;
  std::size_t separators = 0;
  std::size_t slashes = 0;
  std::size_t minus_signs = 0;
  bool only_code_bytes = true;  ///< nothing but digits, separators and "-"
};

/// Surveys lists of at most kLongestPlainLists bytes, eight at a time.
CodeBytes SurveyInWords(std::string_view lists);

#if defined(__SSE2__)
/// The same, sixteen at a time, with vector instructions that every x86-64 processor has.
CodeBytes SurveyInVectors(std::string_view lists);
#endif

/// The quicker of the two where there are both.
inline CodeBytes SurveyCode(std::string_view lists) {
#if defined(__SSE2__)
  return SurveyInVectors(lists);
#else
  return SurveyInWords(lists);
#endif
}

}  // namespace duelcalc

#endif  // DUELCALC_PRESENTATION_CODE_BYTES_H_
