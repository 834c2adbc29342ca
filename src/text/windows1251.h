// The Windows-1251 code page: the one table that the dialogue's texts, encoded at compile time,
// every text written out in UTF-8, decoded at run time, and the system's texts for a Windows-1251
// reader are made from.
//
//   0xC1 -> U+0411 (Б), whose UTF-8 form is D0 91
#ifndef DUELCALC_TEXT_WINDOWS1251_H_
#define DUELCALC_TEXT_WINDOWS1251_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace duelcalc::windows1251 {

/// The code points of bytes 0x80 to 0xBF; 0 marks the one unassigned byte, 0x98. Bytes below 0x80
/// are ASCII, and bytes 0xC0 to 0xFF are U+0410 to U+044F (А to я) in order.
inline constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

/// The code point of a byte, 0 for the unassigned 0x98.
constexpr char32_t CodePoint(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0u);
  return kUpperHalf[byte - 0x80u];
}

/// The byte of a code point, or -1 where the code page has none.
constexpr int Byte(char32_t code_point) {
  if (code_point < 0x80) return static_cast<int>(code_point);
  if (code_point >= 0x0410 && code_point <= 0x044F) {
    return static_cast<int>(0xC0 + (code_point - 0x0410));
  }
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == code_point) return static_cast<int>(0x80 + i);
  }
  return -1;
}

/// A byte's character in UTF-8: one to three bytes.
struct Utf8 {
  std::array<char, 3> bytes;
  std::uint8_t size;
};

/// The UTF-8 form of a byte. The one byte that the code page leaves unassigned, 0x98, becomes
/// U+FFFD, the replacement character.
constexpr Utf8 ToUtf8(unsigned char byte) {
  char32_t c = CodePoint(byte);
  if (byte != 0 && c == 0) c = U'\uFFFD';
  const auto part = [](char32_t bits) { return static_cast<char>(bits); };
  if (c < 0x80) return {{part(c)}, 1};
  if (c < 0x800) return {{part(0xC0 | (c >> 6)), part(0x80 | (c & 0x3F))}, 2};
  return {{part(0xE0 | (c >> 12)), part(0x80 | ((c >> 6) & 0x3F)), part(0x80 | (c & 0x3F))}, 3};
}

/// The UTF-8 form of every byte, indexed by the byte.
inline constexpr std::array<Utf8, 256> kUtf8 = [] {
  std::array<Utf8, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = ToUtf8(static_cast<unsigned char>(byte));
  }
  return table;
}();

/// A UTF-8 text in Windows-1251. A character that the code page lacks, and bytes that are no UTF-8
/// character or one that the text leaves unfinished, become "?".
inline std::string FromUtf8(std::string_view utf8) {
  // The length of the UTF-8 character that `lead` begins, 0 where it begins none.
  const auto length_of = [](unsigned char lead) -> std::size_t {
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;  // a continuation byte, or the lead of a form too long
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;  // past U+10FFFF
  };
  std::string converted;
  converted.reserve(utf8.size());
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
    const std::size_t length = length_of(byte(i));
    char32_t code_point = length == 1 ? byte(i) : byte(i) & (0x7F >> length);
    std::size_t taken = 1;
    while (length > 1 && taken < length && i + taken < utf8.size() &&
           (byte(i + taken) & 0xC0) == 0x80) {
      code_point = (code_point << 6) | (byte(i + taken) & 0x3F);
      ++taken;
    }
    const bool valid = length != 0 && taken == length && code_point >= kSmallest[length] &&
                       code_point <= 0x10FFFF && (code_point < 0xD800 || code_point > 0xDFFF);
    const int encoded = valid ? Byte(code_point) : -1;
    converted += encoded < 0 ? '?' : static_cast<char>(encoded);
    i += taken;
  }
  return converted;
}

}  // namespace duelcalc::windows1251

#endif  // DUELCALC_TEXT_WINDOWS1251_H_
