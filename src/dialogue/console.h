// The console layer: every byte the dialogue writes and every number it reads passes here.
#ifndef DUELCALC_DIALOGUE_CONSOLE_H_
#define DUELCALC_DIALOGUE_CONSOLE_H_

#include <cstdint>
#include <iosfwd>
#include <streambuf>

#include "text/text.h"

namespace duelcalc {

/// Why a run cannot go on.
enum class Stop : std::uint8_t {
  kNone,
  kInputEnded,       ///< input ended before the result
  kInputUnreadable,  ///< input could not be read: its stream buffer threw std::ios_base::failure
  kOutputFailed,     ///< output could not be written: closed, full, or its reader has gone
};

/// A stream buffer that can tell why its output failed, as the terminal's can. A run takes any
/// other output's failure for one that its user should hear of.
class OutputCause {
 public:
  /// True once writing has failed because nobody reads any more: a broken pipe, as at the end of
  /// `duelcalc --batch <setups | head -1`, where the reader has all it wanted.
  virtual bool ReaderGone() const = 0;

 protected:
  ~OutputCause() = default;
};

/// Whether writing to `out` failed because its reader had gone.
inline bool ReaderGone(const std::streambuf* out) {
  const auto* cause = dynamic_cast<const OutputCause*>(out);
  return cause != nullptr && cause->ReaderGone();
}

class Console {
 public:
  /// Reads `in` and writes `out` through their stream buffers; the streams' own state is unused.
  /// Input whose stream buffer throws std::ios_base::failure ends as input that cannot be read.
  Console(std::istream& in, std::ostream& out);

  /// Queues a text for output. Output goes out in large blocks, and all of it before the console
  /// waits for input.
  void Write(Text text) {
    if (out_.sputn(text.data(), static_cast<std::streamsize>(text.size())) !=
        static_cast<std::streamsize>(text.size())) {
      stop_ = Stop::kOutputFailed;
    }
  }

  /// Reads one whole number into `target`: white space skipped, an optional sign directly before
  /// the digits, 0x or 0X for hexadecimal, a leading 0 for octal, the value kept modulo 65536 as
  /// a signed 16-bit number. The character after the number stays unread.
  ///
  /// Where no number stands, it says so, discards the rest of that input line and reads again.
  /// Returns false, leaving `target` as it was, when the run must stop; `stop()` says why.
  [[nodiscard]] bool ReadNumber(std::int16_t& target);

  /// Sends all queued output. Returns false if it could not be written.
  [[nodiscard]] bool Flush();

  Stop stop() const { return stop_; }

 private:
  /// The next input character, or EOF; sends queued output first if it has to wait for input.
  int Peek();
  void Skip() { in_.sbumpc(); }
  /// Consumes input up to and including the next line end.
  void DiscardLine();
  /// Reads the digits of a number that starts at the next character, picking the base.
  std::uint16_t ReadMagnitude();
  std::uint16_t ReadDigits(unsigned base);

  std::streambuf& in_;
  std::streambuf& out_;
  Stop stop_ = Stop::kNone;
  /// The last number ended in "0x" with no hex digit after it: the x counts as unread.
  bool x_unread_ = false;
};

/// The menu question: the header line, the item lines and an empty line (`body`), the answer read
/// into `answer`, an empty line. Returns false when the run must stop.
[[nodiscard]] inline bool AskMenu(Console& console, Text header, Text body, std::int16_t& answer) {
  console.Write(header);
  console.Write(body);
  if (!console.ReadNumber(answer)) return false;
  console.Write("\n");
  return true;
}

}  // namespace duelcalc

#endif  // DUELCALC_DIALOGUE_CONSOLE_H_
