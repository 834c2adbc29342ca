// Many setups at once, for scripts and pipes: one setup a line of input, in the link's format,
// and one result a line of output.
//
//   v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11  ->  52
//
// A line may be a whole link: only what follows its first "#" counts. A line that is empty or
// holds only blanks, or whose first character is "#" followed by a blank or nothing, is a
// comment and gets no output. Every other line gets exactly one line of output, in order: the
// percentage, or for a line that is no valid setup an empty line, and one line on standard
// error that names the line's number and what is wrong with it. A CR before the line end is not
// part of the line, and a last line without a line end is a line.
#ifndef DUELCALC_TERMINAL_BATCH_H_
#define DUELCALC_TERMINAL_BATCH_H_

#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace duelcalc {

/// The exit status of a batch with a line that is no valid setup (sysexits.h's EX_DATAERR).
inline constexpr int kDataError = 65;

/// What a batch writes for each valid setup.
enum class BatchOutput : std::uint8_t {
  kPercent,  ///< the percentage alone: "52"
  kJson,     ///< the breakdown as one JSON object in UTF-8 (see AppendBreakdownJson)
};

/// The longest part of a line that is kept: what follows a line's first "#", or the whole line
/// without one. It is longer than any valid setup's text, by enough that its first
/// kLongestPart bytes show the same fault as the whole.
inline constexpr std::size_t kLongestPart = 256;

/// Reads setups from `in` through its stream buffer until the input ends and writes their results
/// to `out` (the bytes as they are) and the faults to `err` (in Windows-1251, as the dialogue's
/// texts). Output goes out in large blocks, and all of it before the batch waits for input, so
/// that a program that writes one line and waits gets its answer. Memory does not grow with the
/// length of a line.
///
/// Returns 0 if every line was a valid setup, kDataError otherwise. Output that cannot be written
/// ends the batch with the dialogue's notice on `err` and the dialogue's status for it. Input
/// that cannot be read, a stream buffer that throws std::ios_base::failure, ends it with the
/// dialogue's notice for an input that ended, and status 1.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchOutput output);

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_BATCH_H_
