#include "terminal/utf8_output.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "text/windows1251.h"

namespace duelcalc {
namespace {

/// The UTF-8 form of each Windows-1251 byte, one to three bytes, in the low bytes of a word in
/// memory order, with their number in the top byte.
constexpr std::array<std::uint32_t, 256> kUtf8 = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    const windows1251::Utf8 utf8 = windows1251::ToUtf8(static_cast<unsigned char>(byte));
    std::uint32_t entry = static_cast<std::uint32_t>(utf8.size) << 24;
    for (std::size_t i = 0; i < utf8.size; ++i) {
      entry |= std::uint32_t{static_cast<unsigned char>(utf8.bytes[i])} << (8 * i);
    }
    table[byte] = entry;
  }
  return table;
}();

/// Writes the UTF-8 bytes of one table entry at `out`, and the next three bytes with whatever;
/// returns how many count.
inline std::size_t Store(char* out, std::uint32_t entry) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &entry, sizeof entry);
  } else {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(entry >> (8 * i));
  }
  return entry >> 24;
}

/// Writes the UTF-8 form of `size` bytes at `out`, which has room for 3 * size + 1 bytes; returns
/// where it ends.
char* ToUtf8(const char* in, std::size_t size, char* out) {
  for (const char* end = in + size; in != end; ++in) {
    out += Store(out, kUtf8[static_cast<unsigned char>(*in)]);
  }
  return out;
}

}  // namespace

std::streamsize Utf8Output::xsputn(const char* s, std::streamsize n) {
  if (n >= kKeptSize && n <= kSlice) {
    return PutKept(std::string_view(s, static_cast<std::size_t>(n))) ? n : 0;
  }
  for (std::streamsize done = 0; done < n;) {
    const auto slice = static_cast<std::size_t>(std::min(kSlice, n - done));
    const std::streamsize size = ToUtf8(s + done, slice, converted_.data()) - converted_.data();
    if (target_.sputn(converted_.data(), size) != size) return done;
    done += static_cast<std::streamsize>(slice);
  }
  return n;
}

bool Utf8Output::PutKept(std::string_view text) {
  // Looked up by where the text lies, and used only if it still says the same.
  const std::uint64_t where = reinterpret_cast<std::uintptr_t>(text.data());
  Kept& kept = kept_[(where * 0x9E3779B97F4A7C15u) >> (64 - kKeptBits)];
  if (kept.text != text) {
    kept.text = text;
    kept.utf8.resize(3 * text.size() + 1);
    char* const utf8 = kept.utf8.data();
    kept.utf8.resize(static_cast<std::size_t>(ToUtf8(text.data(), text.size(), utf8) - utf8));
  }
  const auto size = static_cast<std::streamsize>(kept.utf8.size());
  return target_.sputn(kept.utf8.data(), size) == size;
}

Utf8Output::int_type Utf8Output::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

}  // namespace duelcalc
