#include "web/exchange.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <utility>

#include "text/windows1251.h"

namespace duelcalc::web {
namespace {

std::string input;
std::string reply;

}  // namespace

std::string_view Input() {
  return input;
}

std::string TypedInput() {
  return windows1251::FromUtf8(input);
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
