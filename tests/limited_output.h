// An output that takes only so many bytes, for the tests of runs whose output fails.
#ifndef DUELCALC_TESTS_LIMITED_OUTPUT_H_
#define DUELCALC_TESTS_LIMITED_OUTPUT_H_

#include <algorithm>
#include <cstddef>
#include <streambuf>

#include "dialogue/console.h"

namespace duelcalc {

/// Takes the first `accepted` bytes. Past them it either refuses each write, as an unbuffered
/// output would, or takes everything and fails the next flush, as a buffered one on a full disk.
/// It fails as a full disk does, or if `reader_gone`, as a pipe whose reader has gone.
class LimitedOutput : public std::streambuf, public OutputCause {
 public:
  enum Failure { kOnWrite, kOnFlush };

  LimitedOutput(std::size_t accepted, Failure failure, bool reader_gone = false)
      : left_(accepted), failure_(failure), reader_gone_(reader_gone) {}
  bool ReaderGone() const override { return reader_gone_ && overrun_; }

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    const auto size = static_cast<std::size_t>(n);
    const std::size_t taken = std::min(size, left_);
    left_ -= taken;
    overrun_ = overrun_ || taken < size;
    return failure_ == kOnFlush ? n : static_cast<std::streamsize>(taken);
  }
  int sync() override { return failure_ == kOnFlush && overrun_ ? -1 : 0; }

 private:
  std::size_t left_;
  Failure failure_;
  bool reader_gone_;
  bool overrun_ = false;
};

}  // namespace duelcalc

#endif  // DUELCALC_TESTS_LIMITED_OUTPUT_H_
