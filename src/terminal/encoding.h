// Which bytes a reader of the program's output can read.
//
// The dialogue's bytes are fixed: they go to files and pipes as they are, and only a terminal
// that could not show them gets them in UTF-8. The program's own words, the usage, the version,
// the usage errors and the notices on standard error, follow the locale wherever they go, as
// other tools write in the locale's character set.
#ifndef DUELCALC_TERMINAL_ENCODING_H_
#define DUELCALC_TERMINAL_ENCODING_H_

#include <cstdint>
#include <string_view>

namespace duelcalc {

/// How the program's texts reach the reader.
enum class Encoding : std::uint8_t {
  kWindows1251,  ///< the dialogue's own bytes, untouched
  kUtf8,
};

/// For the dialogue: UTF-8 when `fd` is a terminal whose locale's character set is UTF-8;
/// Windows-1251 for a file, a pipe, any other terminal, and a Windows console, which is set to
/// show Windows-1251.
Encoding ReaderEncoding(int fd);

/// For the program's own words: UTF-8 when the locale's character set is UTF-8, whatever `fd` is,
/// else Windows-1251. On Windows, where no locale variable names it, the dialogue's rule.
Encoding OwnWordsEncoding(int fd);

/// Whether the texts the program gets from the system, its arguments and the paths of its files,
/// are in UTF-8: where the locale's character set is UTF-8, and on Windows, where the program
/// takes them in UTF-8 from the system's own UTF-16. Elsewhere their bytes are in a character set
/// the program does not read.
bool SystemTextIsUtf8();

/// Whether a locale's name says its character set is UTF-8: "ru_RU.UTF-8", "en_US.utf8@euro",
/// and a name that is a character set alone, "UTF-8" or "utf8", as macOS sets LC_CTYPE.
bool NamesUtf8(std::string_view locale);

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_ENCODING_H_
