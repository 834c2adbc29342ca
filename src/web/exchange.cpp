/*
 * Keeps one input and one reply between calls; a pointer handed out holds until its own string is
 * next replaced.
 */
#include "web/exchange.h"

#include <utility>

namespace duelcalc::web {
namespace {

std::string input;
std::string reply;

}  // namespace

char* InputRoom(std::size_t size) {
  input.assign(size, '\0');
  return input.data();
}

std::string_view Input() {
  return input;
}

const char* Reply(std::string json) {
  reply = std::move(json);
  return reply.c_str();
}

std::size_t ReplySize() {
  return reply.size();
}

}  // namespace duelcalc::web
