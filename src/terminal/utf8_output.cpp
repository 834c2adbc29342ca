/*
 * Converts Windows-1251 bytes to UTF-8 through a table and hands them to the target buffer a slice
 * at a time; single characters take the same path.
 */
#include "terminal/utf8_output.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "text/windows1251.h"

namespace duelcalc {

std::streamsize Utf8Output::xsputn(const char* s, std::streamsize n) {
  for (std::streamsize done = 0; done < n;) {
    const std::streamsize slice = std::min(kSlice, n - done);
    char* out = converted_.data();
    for (std::streamsize i = 0; i < slice; ++i) {
      const windows1251::Utf8& utf8 = windows1251::kUtf8[static_cast<unsigned char>(s[done + i])];
      // All three bytes, a copy of fixed size; those past its size the next one overwrites.
      std::memcpy(out, utf8.bytes.data(), utf8.bytes.size());
      out += utf8.size;
    }
    const std::streamsize size = out - converted_.data();
    // The result counts source bytes, not UTF-8 bytes, and leaves out the failed slice, though the
    // target may have taken part of it.
    if (target_.sputn(converted_.data(), size) != size) return done;
    done += slice;
  }
  return n;
}

Utf8Output::int_type Utf8Output::overflow(int_type c) {
  // With eof there is no character to write, so this reports success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

}  // namespace duelcalc
