// UTF-8 text passed on in Windows-1251, for a reader of Windows-1251: the texts the program gets
// from the system, such as a file's path or an argument, where the system gives them in UTF-8.
//
//   "Путь/Readme.txt" in UTF-8  ->  "\xCF\xF3\xF2\xFC/Readme.txt"
#ifndef DUELCALC_TERMINAL_WINDOWS1251_OUTPUT_H_
#define DUELCALC_TERMINAL_WINDOWS1251_OUTPUT_H_

#include <streambuf>

#include "dialogue/console.h"

namespace duelcalc {

/// Turns each text written, one write a text, from UTF-8 into Windows-1251 and writes that to
/// `target`. A character that Windows-1251 lacks, and bytes that are no UTF-8 character or one
/// that the text leaves unfinished, become "?". Holds nothing back: a flush is the target's.
class Windows1251Output final : public std::streambuf, public OutputCause {
 public:
  explicit Windows1251Output(std::streambuf& target) : target_(target) {}
  bool ReaderGone() const override { return duelcalc::ReaderGone(&target_); }

 protected:
  /// Returns `n` once all of it has been passed on, else 0.
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int_type overflow(int_type c) override;
  int sync() override { return target_.pubsync(); }

 private:
  std::streambuf& target_;
};

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_WINDOWS1251_OUTPUT_H_
