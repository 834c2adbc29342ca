// What passes between the page's script and the module. The script puts its input into the room
// duelcalc_input() gives, makes a call, and reads the call's reply, JSON in UTF-8, from where the
// call returns, duelcalc_reply_size() bytes long, before its next call.
#ifndef DUELCALC_WEB_EXCHANGE_H_
#define DUELCALC_WEB_EXCHANGE_H_

#include <string>
#include <string_view>

namespace duelcalc::web {

/// The bytes the script put in.
std::string_view Input();

/// The input as typed text, in the dialogue's Windows-1251: the script sends UTF-8, and a
/// character that has no byte there comes as "?".
std::string TypedInput();

/// Keeps `json` as the reply and returns where it lies.
const char* Reply(std::string json);

}  // namespace duelcalc::web

#endif  // DUELCALC_WEB_EXCHANGE_H_
