#include "dialogue/console.h"

#include <ios>
#include <istream>
#include <ostream>
#include <utility>

namespace duelcalc {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();

constexpr Text kNotANumber = "$ЭТО НЕ ЧИСЛО!!! ПОПРОБУЙ ЕЩЕ РАЗ!!!$\n"_text;

constexpr bool IsSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// The value of `c` as a digit of `base`, or -1.
constexpr int DigitValue(int c, unsigned base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < static_cast<int>(base) ? value : -1;
}

}  // namespace

Console::Console(std::istream& in, std::ostream& out) : in_(*in.rdbuf()), out_(*out.rdbuf()) {}

bool Console::Flush() {
  if (stop_ != Stop::kOutputFailed && out_.pubsync() == -1) stop_ = Stop::kOutputFailed;
  return stop_ != Stop::kOutputFailed;
}

int Console::Peek() {
  // in_avail() is positive only while input is buffered; otherwise the next read may wait, and
  // all output goes out first. Once output has failed, there is nothing left to wait for.
  if (in_.in_avail() <= 0 && !Flush()) return kEnd;
  try {
    return in_.sgetc();
  } catch (const std::ios_base::failure&) {
    if (stop_ == Stop::kNone) stop_ = Stop::kInputUnreadable;
    return kEnd;
  }
}

void Console::DiscardLine() {
  for (int c = Peek(); c != kEnd; c = Peek()) {
    Skip();
    if (c == '\n') return;
  }
}

std::uint16_t Console::ReadDigits(unsigned base) {
  // Unsigned arithmetic wraps modulo 65536 by itself, however many digits come.
  std::uint16_t value = 0;
  for (int digit = DigitValue(Peek(), base); digit >= 0; digit = DigitValue(Peek(), base)) {
    Skip();
    value = static_cast<std::uint16_t>(value * base + static_cast<unsigned>(digit));
  }
  return value;
}

std::uint16_t Console::ReadMagnitude() {
  unsigned base = 10;
  if (Peek() == '0') {
    Skip();
    const int next = Peek();
    if (next == 'x' || next == 'X') {
      Skip();
      if (DigitValue(Peek(), 16) < 0) {  // "0x" alone is 0, as strtol reads it
        x_unread_ = true;
        return 0;
      }
      base = 16;
    } else if (DigitValue(next, 8) >= 0) {
      base = 8;
    } else {
      return 0;  // "08" is 0, and the 8 is left for the next read
    }
  }
  return ReadDigits(base);
}

bool Console::ReadNumber(std::int16_t& target) {
  for (;;) {
    if (stop_ == Stop::kOutputFailed) return false;
    if (std::exchange(x_unread_, false)) {  // the x of a "0x" is where this read begins
      Write(kNotANumber);
      DiscardLine();
      continue;
    }
    int c = kEnd;
    while (IsSpace(c = Peek())) Skip();
    const bool negative = c == '-';
    if (c == '+' || c == '-') {
      Skip();
      // A sign with no digit after it is no number, even as the last thing input holds.
      if (const int next = Peek(); next >= '0' && next <= '9') c = next;
    }
    if (c >= '0' && c <= '9') {
      const std::uint16_t magnitude = ReadMagnitude();
      target =
          static_cast<std::int16_t>(negative ? static_cast<std::uint16_t>(-magnitude) : magnitude);
      return true;
    }
    if (c == kEnd) {
      // Output that failed while the console waited here, or input that could not be read, stays
      // the reason.
      if (stop_ == Stop::kNone) stop_ = Stop::kInputEnded;
      return false;
    }
    Write(kNotANumber);
    DiscardLine();
  }
}

}  // namespace duelcalc
