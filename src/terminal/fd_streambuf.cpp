#include "terminal/fd_streambuf.h"

#include <cerrno>
#include <cstring>
#include <ios>

#ifdef _WIN32
#include <io.h>
#define DUELCALC_READ ::_read
#define DUELCALC_WRITE ::_write
#else
#include <poll.h>
#include <unistd.h>
#define DUELCALC_READ ::read
#define DUELCALC_WRITE ::write
#endif

namespace duelcalc {
namespace {

enum class Waiting { kForInput, kForOutput };

/// After a read or write that failed with `errno`: true if it is worth trying again. A signal
/// that broke off the call is no fault; nor is a descriptor that another process sharing it has
/// set to non-blocking, which says "not yet" where a blocking one would wait: then this waits.
#ifdef _WIN32
bool TryAgain(int /*fd*/, Waiting /*waiting*/) {
  return errno == EINTR;  // _read and _write know no non-blocking mode
}
#else
bool TryAgain(int fd, Waiting waiting) {
  if (errno == EINTR) return true;
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  pollfd ready{fd, static_cast<short>(waiting == Waiting::kForInput ? POLLIN : POLLOUT), 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;  // ready, or at an end or error that the next call reports
}
#endif

}  // namespace

FdInputBuf::int_type FdInputBuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  while (!ended_) {
    const auto got = DUELCALC_READ(fd_, block_.data(), static_cast<unsigned>(block_.size()));
    if (got > 0) {
      setg(block_.data(), block_.data(), block_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
    if (got == 0) {
      ended_ = true;
    } else if (!TryAgain(fd_, Waiting::kForInput)) {
      // Nothing more can come from there.
      ended_ = true;
      throw std::ios_base::failure(std::strerror(errno));
    }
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
    } else if (wrote == 0 || !TryAgain(fd_, Waiting::kForOutput)) {
      failed_ = true;
      reader_gone_ = wrote < 0 && errno == EPIPE;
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
