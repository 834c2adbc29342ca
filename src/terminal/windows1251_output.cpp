/*
 * Converts each write by itself, keeping no unfinished character for the next.
 */
#include "terminal/windows1251_output.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "text/windows1251.h"

namespace duelcalc {

std::streamsize Windows1251Output::xsputn(const char* s, std::streamsize n) {
  const std::string converted =
      windows1251::FromUtf8(std::string_view(s, static_cast<std::size_t>(n)));
  const auto size = static_cast<std::streamsize>(converted.size());
  // Counts the UTF-8 bytes taken, not the bytes sent: "Путь" is 8 in and 4 out, and returns 8.
  return target_.sputn(converted.data(), size) == size ? n : 0;
}

Windows1251Output::int_type Windows1251Output::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  // Converted alone, a byte from 0x80 up becomes "?".
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

}  // namespace duelcalc
