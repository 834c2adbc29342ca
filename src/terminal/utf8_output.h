// Windows-1251 text passed on in UTF-8, for a terminal that shows UTF-8.
//
//   "\xC1\xC5\xC7 \xD9\xC8\xD2\xC0"  ->  "БЕЗ ЩИТА" in UTF-8, 15 bytes
#ifndef DUELCALC_TERMINAL_UTF8_OUTPUT_H_
#define DUELCALC_TERMINAL_UTF8_OUTPUT_H_

#include <array>
#include <streambuf>
#include <string>
#include <string_view>

#include "dialogue/console.h"

namespace duelcalc {

/// Turns every byte written into UTF-8 and writes that to `target`; holds nothing back, so a
/// flush is the target's flush. The one byte that Windows-1251 leaves unassigned, 0x98, becomes
/// U+FFFD, the replacement character.
///
/// The dialogue writes the same texts, its menus and prompts, again and again: the UTF-8 forms of
/// the texts of kKeptSize to kSlice bytes are kept, so that each is converted once.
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
  /// A long text written before, and its UTF-8 form.
  struct Kept {
    std::string text;
    std::string utf8;
  };
  static constexpr std::streamsize kKeptSize = 12;  ///< shorter texts are converted each time
  static constexpr std::streamsize kSlice = 4096;   ///< longer texts go out in slices this long
  static constexpr int kKeptBits = 9;               ///< 512 kept texts, picked by a hash

  /// Writes the UTF-8 form of a long text, converting it only if it is not kept.
  bool PutKept(std::string_view text);

  std::streambuf& target_;
  std::array<Kept, std::size_t{1} << kKeptBits> kept_;
  std::array<char, 3 * kSlice + 1> converted_;  ///< a slice in UTF-8, and a byte to spare
};

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_UTF8_OUTPUT_H_
