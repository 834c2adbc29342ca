// Dialogue texts: written as UTF-8 in the source, turned into the bytes the console shows at
// compile time.
//
//   "СИЛА: "_text  ->  the bytes D1 C8 CB C0 3A 20 (Windows-1251)
//
// A character with no Windows-1251 byte stops the build. Where a reader's terminal wants UTF-8,
// the front end turns the bytes back into it on the way out.
#ifndef DUELCALC_TEXT_TEXT_H_
#define DUELCALC_TEXT_TEXT_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "text/windows1251.h"

namespace duelcalc {

/// A dialogue text in Windows-1251, with static storage.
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
  const int byte = windows1251::Byte(code_point);
  if (byte < 0) TextHasACharacterWithoutAWindows1251Byte();
  return static_cast<unsigned char>(byte);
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
    out.bytes[out.size++] = static_cast<char>(Windows1251Byte(d.code_point));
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

/// A text of N copies of one ASCII character: kRepeat<'*', 80>.
template <char C, std::size_t N>
inline constexpr Text kRepeat{text_detail::kRepeatStorage<C, N>.data(), N};

}  // namespace duelcalc

#endif  // DUELCALC_TEXT_TEXT_H_
