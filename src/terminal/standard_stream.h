// A standard output stream as the program writes to it: its own texts and the system's in the
// reader's encoding, and raw bytes, all onto one stream buffer.
#ifndef DUELCALC_TERMINAL_STANDARD_STREAM_H_
#define DUELCALC_TERMINAL_STANDARD_STREAM_H_

#include <ostream>
#include <streambuf>

#include "terminal/command_line.h"
#include "terminal/encoding.h"
#include "terminal/utf8_output.h"
#include "terminal/windows1251_output.h"

namespace duelcalc {

class StandardStream {
 public:
  /// Writes onto `target` for a reader of `encoding`. `system_text_is_utf8` says what
  /// SystemTextIsUtf8 says, the system's texts in UTF-8.
  StandardStream(std::streambuf& target, Encoding encoding, bool system_text_is_utf8)
      : utf8_(target),
        windows1251_(target),
        raw_(&target),
        text_(encoding == Encoding::kUtf8 ? static_cast<std::streambuf*>(&utf8_) : &target),
        // The system's texts in UTF-8 go out as they are to a reader of UTF-8; where the system's
        // encoding is not known, they go out as they are to any reader.
        system_(encoding == Encoding::kWindows1251 && system_text_is_utf8
                    ? static_cast<std::streambuf*>(&windows1251_)
                    : &target) {}

  /// The program's own texts, in Windows-1251 as written.
  std::ostream& text() { return text_; }
  Destination destination() { return {text_, raw_, system_}; }

 private:
  Utf8Output utf8_;
  Windows1251Output windows1251_;
  std::ostream raw_;
  std::ostream text_;
  std::ostream system_;
};

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_STANDARD_STREAM_H_
