// Which bytes a reader of the program's output can read.
#ifndef DUELCALC_TERMINAL_ENCODING_H_
#define DUELCALC_TERMINAL_ENCODING_H_

#include <cstdint>

namespace duelcalc {

/// How the program's texts reach the reader.
enum class Encoding : std::uint8_t {
  kWindows1251,  ///< the dialogue's own bytes, untouched
  kUtf8,
};

/// UTF-8 when `fd` is a terminal whose locale's character set is UTF-8; Windows-1251 for a file,
/// a pipe, any other terminal, and a Windows console, which is set to show Windows-1251.
Encoding ReaderEncoding(int fd);

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_ENCODING_H_
