#include "terminal/utf8_output.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "base/windows1251.h"

namespace duelcalc {
namespace {

/// The UTF-8 form of one Windows-1251 byte: one to three bytes.
struct Utf8Char {
  char bytes[3];
  unsigned char size;
};

constexpr Utf8Char Utf8Of(char32_t c) {
  if (c < 0x80) return {{static_cast<char>(c), 0, 0}, 1};
  if (c < 0x800) {
    return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
  }
  return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
           static_cast<char>(0x80 | (c & 0x3F))},
          3};
}

constexpr std::array<Utf8Char, 256> kUtf8 = [] {
  std::array<Utf8Char, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    const char32_t code_point = windows1251::CodePoint(static_cast<unsigned char>(byte));
    table[byte] = Utf8Of(byte != 0 && code_point == 0 ? U'\uFFFD' : code_point);
  }
  return table;
}();

}  // namespace

std::streamsize Utf8Output::xsputn(const char* s, std::streamsize n) {
  // Converted in slices that fit the buffer however many bytes each character takes.
  constexpr std::streamsize kSlice = std::tuple_size_v<decltype(converted_)> / 3;
  for (std::streamsize done = 0; done < n;) {
    const std::streamsize slice = std::min(kSlice, n - done);
    char* out = converted_.data();
    for (std::streamsize i = 0; i < slice; ++i) {
      const Utf8Char& c = kUtf8[static_cast<unsigned char>(s[done + i])];
      std::memcpy(out, c.bytes, sizeof c.bytes);
      out += c.size;
    }
    const std::streamsize size = out - converted_.data();
    if (target_.sputn(converted_.data(), size) != size) return done;
    done += slice;
  }
  return n;
}

Utf8Output::int_type Utf8Output::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

}  // namespace duelcalc
