// What passes between the page's script and the module. The script puts its input, UTF-8, into
// the room duelcalc_input() gives, makes a call, and reads the call's reply, JSON in UTF-8, from
// where the call returns, duelcalc_reply_size() bytes long, before its next call.
#ifndef DUELCALC_WEB_EXCHANGE_H_
#define DUELCALC_WEB_EXCHANGE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace duelcalc::web {

/// Room for `size` bytes of input for the next call.
char* InputRoom(std::size_t size);

/// The bytes the script put in.
std::string_view Input();

/// Keeps `json` as the reply and returns where it lies.
const char* Reply(std::string json);

/// The length of the last reply.
std::size_t ReplySize();

}  // namespace duelcalc::web

#endif  // DUELCALC_WEB_EXCHANGE_H_
