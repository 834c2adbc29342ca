// Many setups at once, for scripts and pipes: one setup a line of input, in the link's format,
// and one result a line of output.
//
//   v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11  ->  52
//
// A line may be a whole link: only what follows its first "#" counts. These lines are comments
// and get no output: an empty line, a line of blanks alone (spaces and tabs), and a line whose
// first character is "#" followed by a blank or nothing. Every other line gets exactly one line
// of output, in order: the percentage, or for a line that is no valid setup an empty line, and
// one line on standard error that names the line's number, the place in it and what is wrong:
//
//   duelcalc: строка 3, знак 17: ПОБЕДЫ своего бойца: лишний знак
//
// The place counts bytes from 1 over the whole line, a page's address included, as LinkReading
// says. A CR before the line end is not part of the line, a last line without a line end is a
// line, and a UTF-8 byte-order mark at the very start of the input is no part of the first.
//
// A batch may answer instead for each setup with the user's best set on (FindBestSet): the
// percentage that set gives, a blank, and the code of the setup with it,
//
//   v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11  ->
//   56 v1/20,15,12,18,30,10,28,20,10,6,3,8,7,8,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11
//
// and a line that is no valid setup is one whatever items the user has on it. Or for each setup
// with the user's safest set on (FindSafestSet): its lowest probability against any items of the
// enemy's, a blank, and the code of the setup with it (the enemy's items as given). Either search
// takes only the items the user owns, as the code's owned items say, and the code written keeps
// them, with the items taken off among them.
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
  kJson,     ///< the breakdown and the setup's code as one JSON object in UTF-8 (see
             ///< AppendBreakdownJson)
};

/// Which setup a batch answers for each line.
enum class BatchSetup : std::uint8_t {
  kAsGiven,    ///< the line's own
  kBestSet,    ///< the line's with the user's best set on; a percentage comes with its code
  kSafestSet,  ///< with the user's safest set on; its lowest probability comes with its code
};

/// The longest part of a line that is kept: from a line's first "#" on, or the whole line without
/// one. It is longer than any setup's code as SetupCode writes it, owned items and all. A longer
/// part is no setup: its first fault where that lies before its last kept byte, and otherwise
/// "лишний знак" at its byte kLongestPart + 1 (a list of owned items that repeats its numbers
/// can be that long).
inline constexpr std::size_t kLongestPart = 1024;

/// Reads setups from `in` through its stream buffer until the input ends and writes their results
/// to `out` (the bytes as they are) and the faults to `err` (in Windows-1251, as the dialogue's
/// texts). Output goes out in large blocks, and all of it before the batch waits for input, so
/// that a program that writes one line and waits gets its answer. Memory does not grow with the
/// length of a line.
///
/// Returns 0 if every line was a valid setup, kDataError otherwise. Output that cannot be written
/// ends the batch as it ends the dialogue (OutputFailed). Input that cannot be read, a stream
/// buffer that throws std::ios_base::failure, ends it with kInputUnreadableNotice and status 1.
///
/// A set searched for has at most `most_changes` changes (FindBestSet, FindSafestSet).
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchOutput output,
             BatchSetup setup = BatchSetup::kAsGiven, int most_changes = 9);

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_BATCH_H_
