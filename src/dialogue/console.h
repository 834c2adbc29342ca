// The console layer: every byte the dialogue writes and every number it reads passes here.
#ifndef DUELCALC_DIALOGUE_CONSOLE_H_
#define DUELCALC_DIALOGUE_CONSOLE_H_

#include <cstdint>
#include <iosfwd>
#include <span>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/text.h"

namespace duelcalc {

/// Why a run cannot go on.
enum class Stop : std::uint8_t {
  kNone,
  kInputEnded,    ///< input ended (or could not be read) before the result
  kOutputFailed,  ///< output could not be written: closed, full, or its reader has gone
};

class Console {
 public:
  /// Reads `in` and writes `out` through their stream buffers; the streams' own state is unused.
  Console(std::istream& in, std::ostream& out);

  /// Queues a text for output. Output goes out in large blocks, and all of it before the console
  /// waits for input.
  void Write(Text text) {
    if (out_.sputn(text.data(), static_cast<std::streamsize>(text.size())) !=
        static_cast<std::streamsize>(text.size())) {
      stop_ = Stop::kOutputFailed;
    }
  }

  /// Queues a menu: the header, the row lines and an empty line. A menu's text is put together
  /// the first time it is shown and then goes out as one block, which is much cheaper than a
  /// write per row in a run that shows the same menus over and over.
  template <class Row>
  void WriteMenu(Text header, std::span<const Row> rows) {
    const MenuKey key{header.data(), rows.data(), rows.size()};
    for (const Menu& menu : menus_) {
      if (menu.key == key) return Write(menu.text);
    }
    std::string text(header);
    for (const Row& row : rows) text += row.line;
    text += '\n';
    Write(menus_.emplace_back(Menu{key, std::move(text)}).text);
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

  /// A menu is known by where its header and rows are stored: two menus may share either.
  struct MenuKey {
    const void* header;
    const void* rows;
    std::size_t row_count;
    bool operator==(const MenuKey&) const = default;
  };
  struct Menu {
    MenuKey key;
    std::string text;
  };

  std::streambuf& in_;
  std::streambuf& out_;
  std::vector<Menu> menus_;  ///< the texts of the menus shown so far
  Stop stop_ = Stop::kNone;
  /// The last number ended in "0x" with no hex digit after it: the x counts as unread.
  bool x_unread_ = false;
};

/// The menu question: the header line, the item lines, an empty line, the answer read into
/// `answer`, an empty line. Returns false when the run must stop.
template <class Row>
[[nodiscard]] bool AskMenu(Console& console, Text header, std::span<const Row> rows,
                           std::int16_t& answer) {
  console.WriteMenu(header, rows);
  if (!console.ReadNumber(answer)) return false;
  console.Write("\n");
  return true;
}

}  // namespace duelcalc

#endif  // DUELCALC_DIALOGUE_CONSOLE_H_
