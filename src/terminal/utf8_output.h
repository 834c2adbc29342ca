// Windows-1251 text passed on in UTF-8, for a terminal that shows UTF-8.
//
//   "\xC1\xC5\xC7 \xD9\xC8\xD2\xC0"  ->  "БЕЗ ЩИТА" in UTF-8, 15 bytes
#ifndef DUELCALC_TERMINAL_UTF8_OUTPUT_H_
#define DUELCALC_TERMINAL_UTF8_OUTPUT_H_

#include <array>
#include <streambuf>

#include "dialogue/console.h"

namespace duelcalc {

/// Turns every byte written into UTF-8 and writes that to `target`; holds nothing back, so a
/// flush is the target's flush. The one byte that Windows-1251 leaves unassigned, 0x98, becomes
/// U+FFFD, the replacement character.
class Utf8Output final : public std::streambuf, public OutputCause {
 public:
  explicit Utf8Output(std::streambuf& target) : target_(target) {}
  bool ReaderGone() const override { return duelcalc::ReaderGone(&target_); }

 protected:
  /// Returns `n` once all of it has been passed on, else less.
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int_type overflow(int_type c) override;
  int sync() override { return target_.pubsync(); }

 private:
  static constexpr std::streamsize kSlice = 4096;  ///< a text goes out in slices this long

  std::streambuf& target_;
  std::array<char, 3 * kSlice> converted_;  ///< a slice in UTF-8
};

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_UTF8_OUTPUT_H_
