#include "web/exchange.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <utility>

#include "base/windows1251.h"

namespace duelcalc::web {
namespace {

std::string input;
std::string reply;

/// The code point of the UTF-8 character at `at`, and its length; U+FFFD and 1 for a byte that
/// starts none.
std::pair<char32_t, std::size_t> CharacterAt(std::string_view utf8, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[at + i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  if (length == 0 || at + length > utf8.size()) return {U'\uFFFD', 1};
  if (length == 1) return {lead, 1};
  char32_t code_point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {U'\uFFFD', 1};
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  return {code_point, length};
}

}  // namespace

std::string_view Input() {
  return input;
}

std::string TypedInput() {
  std::string text;
  for (std::size_t at = 0; at < input.size();) {
    const auto [code_point, length] = CharacterAt(input, at);
    const int byte = windows1251::Byte(code_point);
    text += byte < 0 ? '?' : static_cast<char>(byte);
    at += length;
  }
  return text;
}

const char* Reply(std::string json) {
  reply = std::move(json);
  return reply.c_str();
}

}  // namespace duelcalc::web

extern "C" {

/// Room for `size` bytes of input for the next call.
EMSCRIPTEN_KEEPALIVE char* duelcalc_input(std::size_t size) {
  duelcalc::web::input.assign(size, '\0');
  return duelcalc::web::input.data();
}

/// The length of the last call's reply.
EMSCRIPTEN_KEEPALIVE std::size_t duelcalc_reply_size() {
  return duelcalc::web::reply.size();
}

}  // extern "C"
