#include "terminal/fd_streambuf.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#define DUELCALC_READ ::_read
#define DUELCALC_WRITE ::_write
#else
#include <unistd.h>
#define DUELCALC_READ ::read
#define DUELCALC_WRITE ::write
#endif

namespace duelcalc {

FdInputBuf::int_type FdInputBuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  while (!ended_) {
    const auto got = DUELCALC_READ(fd_, block_.data(), static_cast<unsigned>(block_.size()));
    if (got > 0) {
      setg(block_.data(), block_.data(), block_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
    // A read error counts as the end of input: nothing more can come from there.
    if (got == 0 || errno != EINTR) ended_ = true;
  }
  return traits_type::eof();
}

FdOutputBuf::FdOutputBuf(int fd) : fd_(fd) {
  setp(block_.data(), block_.data() + block_.size());
}

bool FdOutputBuf::WriteAll(const char* data, std::size_t size) {
  while (size > 0 && !failed_) {
    const auto wrote = DUELCALC_WRITE(fd_, data, static_cast<unsigned>(size));
    if (wrote > 0) {
      data += wrote;
      size -= static_cast<std::size_t>(wrote);
    } else if (wrote == 0 || errno != EINTR) {
      failed_ = true;
    }
  }
  return !failed_;
}

bool FdOutputBuf::Drain() {
  const bool ok = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(block_.data(), block_.data() + block_.size());
  return ok;
}

FdOutputBuf::int_type FdOutputBuf::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FdOutputBuf::xsputn(const char* s, std::streamsize n) {
  const auto size = static_cast<std::size_t>(n);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return failed_ ? 0 : n;
  }
  // Too large for what is left of the block: send the block, then the text itself if it would
  // not fit an empty block either.
  if (!Drain()) return 0;
  if (size >= block_.size()) return WriteAll(s, size) ? n : 0;
  std::memcpy(pptr(), s, size);
  pbump(static_cast<int>(n));
  return n;
}

int FdOutputBuf::sync() {
  return Drain() ? 0 : -1;
}

}  // namespace duelcalc
