// Stream buffers on the process's standard file descriptors.
//
// The input buffer returns whatever one read() delivers, so a line typed at a terminal is seen
// at once, and treats end of input as final. A read error ends the input too, and throws
// std::ios_base::failure, so that a reader can tell input that cannot be read from input that has
// ended. The output buffer collects output in one large block and writes it only when the block
// is full or when it is flushed; once a write fails, every later write fails too, and it says
// whether its reader had gone. Both go on after a signal, and wait on a descriptor that another
// process has set to non-blocking as they would on a blocking one.
#ifndef DUELCALC_TERMINAL_FD_STREAMBUF_H_
#define DUELCALC_TERMINAL_FD_STREAMBUF_H_

#include <array>
#include <streambuf>

#include "dialogue/console.h"

namespace duelcalc {

inline constexpr std::size_t kStreamBlock = 64 * 1024;

class FdInputBuf final : public std::streambuf {
 public:
  explicit FdInputBuf(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override;

 private:
  int fd_;
  bool ended_ = false;
  std::array<char, kStreamBlock> block_;
};

class FdOutputBuf final : public std::streambuf, public OutputCause {
 public:
  explicit FdOutputBuf(int fd);
  bool ReaderGone() const override { return reader_gone_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  /// Writes `size` bytes or fails for good.
  bool WriteAll(const char* data, std::size_t size);
  /// Writes out the block collected so far.
  bool Drain();

  int fd_;
  bool failed_ = false;
  bool reader_gone_ = false;  ///< the write that failed met a broken pipe
  std::array<char, kStreamBlock> block_;
};

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_FD_STREAMBUF_H_
