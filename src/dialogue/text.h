// Dialogue texts: written as UTF-8 in the source, turned into the bytes the console shows at
// compile time.
//
//   "СИЛА: "_text  ->  the bytes D1 C8 CB C0 3A 20 (Windows-1251)
//
// The build writes Windows-1251 unless DUELCALC_UTF8 is set (CMake's DUELCALC_ENCODING=UTF-8), in
// which case the texts keep their UTF-8 bytes. A character with no Windows-1251 byte stops the
// build either way, so both builds always say the same thing.
#ifndef DUELCALC_DIALOGUE_TEXT_H_
#define DUELCALC_DIALOGUE_TEXT_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace duelcalc {

/// A dialogue text in the output encoding, with static storage.
using Text = std::string_view;

namespace text_detail {

/// A UTF-8 string literal, usable as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N];
  consteval Utf8Literal(const char (&literal)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i) bytes[i] = literal[i];
  }
  static constexpr std::size_t kSize = N - 1;  // without the terminating NUL
};

// The code points of Windows-1251 bytes 0x80 to 0xBF; 0 marks the one unassigned byte, 0x98.
// Bytes 0xC0 to 0xFF are U+0410 to U+044F (А to я) in order.
inline constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x00BE, 0x0457,  // B8
};

// Deliberately not constexpr: reaching a call to one of these while encoding at compile time is
// what makes the build fail, and its name is the diagnostic.
void TextIsNotValidUtf8();
void TextHasACharacterWithoutAWindows1251Byte();

struct Decoded {
  char32_t code_point;
  std::size_t length;
};

constexpr Decoded DecodeUtf8(const char* bytes, std::size_t available) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead >= 0xF8 || length > available) TextIsNotValidUtf8();
  char32_t code_point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) TextIsNotValidUtf8();
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code_point < kSmallest[length] || code_point > 0x10FFFF) TextIsNotValidUtf8();
  return {code_point, length};
}

constexpr unsigned char Windows1251Byte(char32_t code_point) {
  if (code_point < 0x80) return static_cast<unsigned char>(code_point);
  if (code_point >= 0x0410 && code_point <= 0x044F) {
    return static_cast<unsigned char>(0xC0 + (code_point - 0x0410));
  }
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == code_point) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  TextHasACharacterWithoutAWindows1251Byte();
  return 0;
}

template <std::size_t N>
struct Encoded {
  std::array<char, N> bytes{};
  std::size_t size = 0;
};

template <std::size_t N>
consteval Encoded<N> Encode(const Utf8Literal<N>& source) {
  Encoded<N> out;
  std::size_t i = 0;
  while (i < Utf8Literal<N>::kSize) {
    const Decoded d = DecodeUtf8(source.bytes + i, Utf8Literal<N>::kSize - i);
    const unsigned char windows1251 = Windows1251Byte(d.code_point);
#ifdef DUELCALC_UTF8
    static_cast<void>(windows1251);
    for (std::size_t k = 0; k < d.length; ++k) out.bytes[out.size++] = source.bytes[i + k];
#else
    out.bytes[out.size++] = static_cast<char>(windows1251);
#endif
    i += d.length;
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto kEncoded = Encode(S);

template <char C, std::size_t N>
inline constexpr auto kRepeatStorage = [] {
  std::array<char, N> bytes{};
  bytes.fill(C);
  return bytes;
}();

}  // namespace text_detail

/// A dialogue text: "ВЫБЕРИТЕ СВОЕ КОЛЬЦО:\n"_text.
template <text_detail::Utf8Literal S>
consteval Text operator""_text() {
  return {text_detail::kEncoded<S>.bytes.data(), text_detail::kEncoded<S>.size};
}

/// The number of characters of a dialogue text, as a reader counts them.
constexpr std::size_t Characters(Text text) {
#ifdef DUELCALC_UTF8
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
#else
  return text.size();
#endif
}

/// A text of N copies of one ASCII character: kRepeat<'*', 80>.
template <char C, std::size_t N>
inline constexpr Text kRepeat{text_detail::kRepeatStorage<C, N>.data(), N};

}  // namespace duelcalc

#endif  // DUELCALC_DIALOGUE_TEXT_H_
