// What the program asks of the system it runs on, beyond reading and writing bytes.
//
// On Windows, standard input, output and error carry their bytes untouched: a line ends with the
// single character "\n", whether they are a console, a file or a pipe. A console shows the
// output's code page for the run, 1251 or 65001 for UTF-8, and gets its own back at the end, also
// when the run is broken off with Ctrl+C. Elsewhere a reader that has gone away shows up as a
// failed write, not as a signal that ends the program.
#ifndef DUELCALC_TERMINAL_PLATFORM_H_
#define DUELCALC_TERMINAL_PLATFORM_H_

#include <string>
#include <vector>

#include "terminal/encoding.h"

namespace duelcalc {

/// The arguments after the program's name, as the system's texts (see SystemTextIsUtf8): on
/// Windows in UTF-8 from wmain's UTF-16, for main's would be in the ANSI code page, with "?" for
/// whatever that lacks; elsewhere main's own bytes.
#ifdef _WIN32
std::vector<std::string> ProgramArguments(int argc, const wchar_t* const* argv);
#else
std::vector<std::string> ProgramArguments(int argc, const char* const* argv);
#endif

/// Sets the process up for the dialogue while it exists; create it before the first byte goes
/// in or out.
class Platform {
 public:
  explicit Platform(Encoding encoding);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// True when the program's console window is its own and closes when it ends, as when it is
  /// started from Explorer, and its output goes there: whatever it wrote last would vanish with
  /// the window.
  bool OwnsWindow() const { return owns_window_; }

  /// Waits until a key is pressed in the console; keys typed before the call do not count.
  void WaitForKey() const;

 private:
  bool owns_window_ = false;
};

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_PLATFORM_H_
