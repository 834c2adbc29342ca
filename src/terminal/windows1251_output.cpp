#include "terminal/windows1251_output.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/windows1251.h"

namespace duelcalc {
namespace {

/// The length of the UTF-8 character that `lead` begins, 0 where it begins none.
std::size_t LengthOf(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;  // a continuation byte, or the lead of a form too long
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF5 ? 4 : 0;  // past U+10FFFF
}

std::string ToWindows1251(std::string_view utf8) {
  std::string converted;
  converted.reserve(utf8.size());
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
    const std::size_t length = LengthOf(byte(i));
    char32_t code_point = length == 1 ? byte(i) : byte(i) & (0x7F >> length);
    std::size_t taken = 1;
    while (length > 1 && taken < length && i + taken < utf8.size() &&
           (byte(i + taken) & 0xC0) == 0x80) {
      code_point = (code_point << 6) | (byte(i + taken) & 0x3F);
      ++taken;
    }
    const bool valid = length != 0 && taken == length && code_point >= kSmallest[length] &&
                       code_point <= 0x10FFFF && (code_point < 0xD800 || code_point > 0xDFFF);
    const int encoded = valid ? windows1251::Byte(code_point) : -1;
    converted += encoded < 0 ? '?' : static_cast<char>(encoded);
    i += taken;
  }
  return converted;
}

}  // namespace

std::streamsize Windows1251Output::xsputn(const char* s, std::streamsize n) {
  const std::string converted = ToWindows1251(std::string_view(s, static_cast<std::size_t>(n)));
  const auto size = static_cast<std::streamsize>(converted.size());
  return target_.sputn(converted.data(), size) == size ? n : 0;
}

Windows1251Output::int_type Windows1251Output::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

}  // namespace duelcalc
