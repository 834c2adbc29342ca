#include "terminal/batch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <ios>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "evaluation/setup.h"
#include "plan/plan.h"
#include "present/number_text.h"
#include "present/result.h"
#include "present/setup_link.h"
#include "terminal/exit_status.h"
#include "text/text.h"

namespace duelcalc {
namespace {

// Large enough that reading and writing cost little next to the evaluation, and small enough that
// a batch takes its blocks from the allocator's pools, not from pages of its own.
constexpr std::size_t kBlock = 32 * 1024;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr Text kProgram = "duelcalc: строка "_text;
constexpr Text kPlace = ", знак "_text;
constexpr std::array<Text, 2> kWhose = {" своего бойца"_text, " врага"_text};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

/// What counts of a line, without its line end.
struct LineParts {
  bool comment;
  std::string_view part;  ///< from its first "#" on, or all of it without one, cut to kLongestPart
  std::size_t skipped;    ///< the bytes before the part: a page's address
  bool cut;               ///< whether the part is longer than kLongestPart
};

/// One input line, taken piece by piece, of which no more is kept than matters: its first two
/// characters, whether it holds more than blanks, and the first kLongestPart + 1 bytes from its
/// first "#".
class Line {
 public:
  /// Takes the next piece of the line, without a line end.
  void Take(const char* data, std::size_t size) {
    if (size == 0) return;
    for (std::size_t i = 0; i < size && length_ + i < head_.size(); ++i)
      head_[length_ + i] = data[i];
    for (std::size_t i = 0; i < size && non_blanks_ < 2; ++i) non_blanks_ += !IsBlank(data[i]);
    if (!hash_) {
      if (const void* hash = std::memchr(data, '#', size)) {
        // The part starts again at the "#".
        hash_ = true;
        const auto before = static_cast<std::size_t>(static_cast<const char*>(hash) - data);
        skipped_ = length_ + before;
        part_length_ = 0;
        length_ += before;
        size -= before;
        data += before;
      }
    }
    const std::size_t at = std::min(part_length_, part_.size());
    std::memcpy(part_.data() + at, data, std::min(part_.size() - at, size));
    part_length_ += size;
    length_ += size;
    last_ = data[size - 1];
  }

  bool Empty() const { return length_ == 0; }

  /// A CR before the line end is no part of it. A line that is empty or holds only blanks (spaces
  /// and tabs), or whose first character is "#" followed by a blank or nothing, is a comment.
  LineParts Parts() const {
    const std::size_t cr = last_ == '\r' ? 1 : 0;
    const std::size_t length = length_ - cr;
    const bool comment = length == 0 || non_blanks_ - cr == 0 ||
                         (head_[0] == '#' && (length == 1 || IsBlank(head_[1])));
    return {comment,
            {part_.data(), std::min(part_length_ - cr, kLongestPart)},
            skipped_,
            part_length_ - cr > kLongestPart};
  }

  void Clear() { *this = Line(); }

 private:
  std::size_t length_ = 0;      ///< of the whole line so far
  std::size_t non_blanks_ = 0;  ///< characters other than blanks, counted up to 2
  std::array<char, 2> head_{};  ///< its first two characters
  char last_ = 0;               ///< its last character
  bool hash_ = false;           ///< whether a "#" came
  std::size_t skipped_ = 0;
  std::size_t part_length_ = 0;              ///< of the part, kept or not
  std::array<char, kLongestPart + 1> part_;  ///< one more, for a CR before the line end
};

class Batch {
 public:
  Batch(std::istream& in, std::ostream& out, std::ostream& err, BatchOutput output,
        BatchSetup setup, int most_changes)
      : in_(*in.rdbuf()),
        out_(out),
        err_(err),
        output_(output),
        setup_(setup),
        most_changes_(most_changes) {}

  int Run() {
    try {
      SkipByteOrderMark();
      if (!ReadAll()) return Failed();
    } catch (const std::ios_base::failure&) {
      // The lines before are answered; one that the failure cut short is not.
      if (!Send()) return Failed();
      Write(kInputUnreadableNotice);
      err_.flush();
      return static_cast<int>(ExitStatusOf(RunEnd::kInputUnreadable));
    }
    if (!line_.Empty()) FinishLine();
    if (!Send()) return Failed();
    err_.flush();
    return invalid_ ? kDataError : 0;
  }

 private:
  /// Skips a UTF-8 byte-order mark at the very start, as Notepad writes one. The bytes of a mark
  /// begun and not finished are the first line's.
  void SkipByteOrderMark() {
    std::size_t matched = 0;
    while (matched < kByteOrderMark.size() &&
           in_.sgetc() == std::streambuf::traits_type::to_int_type(kByteOrderMark[matched])) {
      in_.sbumpc();
      ++matched;
    }
    if (matched < kByteOrderMark.size()) line_.Take(kByteOrderMark.data(), matched);
  }

  /// Reads and answers every line until the input ends; false once output has failed.
  bool ReadAll() {
    for (;;) {
      std::streamsize available = in_.in_avail();
      if (available <= 0) {
        // About to wait for input: what has been answered goes out first, on both streams.
        if (!Send()) return false;
        err_.flush();
        if (std::streambuf::traits_type::eq_int_type(in_.sgetc(),
                                                     std::streambuf::traits_type::eof())) {
          return true;
        }
        available = std::max<std::streamsize>(in_.in_avail(), 1);
      }
      const auto got = static_cast<std::size_t>(
          in_.sgetn(block_.data(), std::min<std::streamsize>(available, kBlock)));
      const char* next = block_.data();
      const char* const end = next + got;
      while (const void* found = std::memchr(next, '\n', static_cast<std::size_t>(end - next))) {
        const char* const line_end = static_cast<const char*>(found);
        line_.Take(next, static_cast<std::size_t>(line_end - next));
        FinishLine();
        next = line_end + 1;
      }
      line_.Take(next, static_cast<std::size_t>(end - next));
      if (failed_) return false;
    }
  }

  /// Answers the line taken, and starts the next.
  void FinishLine() {
    ++number_;
    const LineParts line = line_.Parts();
    if (!line.comment) Answer(line);
    line_.Clear();
  }

  void Answer(const LineParts& line) {
    LinkReading reading = ReadSetupLink(line.part);
    if (line.cut && (reading.fault == LinkFault::kNone || reading.offset >= line.part.size())) {
      // Too long to be a setup, with no fault in what is kept but where it was cut.
      if (reading.fault == LinkFault::kNone) {
        reading.side = Side::kUser;
        reading.field = kSetupFields - 1;
        reading.in_owned = true;
      }
      reading.fault = LinkFault::kUnexpected;
      reading.offset = kLongestPart;
    }
    const bool valid = reading.fault == LinkFault::kNone;
    // Each built in place: a copy of an evaluation would cost the common case a good part of its
    // time.
    const std::optional<Evaluation> given =
        valid && setup_ == BatchSetup::kAsGiven ? EvaluateSetup(reading.setup) : std::nullopt;
    const std::optional<PlannedSet> best = valid && setup_ == BatchSetup::kBestSet
                                               ? FindBestSet(reading.setup, most_changes_)
                                               : std::nullopt;
    const std::optional<SafeSet> safest = valid && setup_ == BatchSetup::kSafestSet
                                              ? FindSafestSet(reading.setup, most_changes_)
                                              : std::nullopt;
    const PlannedSet* const set = best ? &*best : safest ? &safest->set : nullptr;
    const Evaluation* const evaluation = given ? &*given : set ? &set->evaluation : nullptr;
    if (evaluation == nullptr) {
      Put("\n");
      Report(reading, line.skipped);
      return;
    }
    /// The code of the setup answered for.
    const auto code = [&] {
      DuelSetup answered = reading.setup;
      if (set != nullptr) WearSet(answered, set->equipment);
      return SetupCode(answered);
    };
    answer_.clear();
    if (output_ == BatchOutput::kJson) {
      AppendBreakdownJson(answer_, *evaluation, code());
    } else {
      if (safest) {
        AppendShortest(answer_, safest->worst);
      } else {
        AppendProbability(answer_, *evaluation);
      }
      if (set != nullptr) {
        answer_ += ' ';
        answer_ += code();
      }
    }
    answer_ += '\n';
    Put(answer_);
  }

  /// One line on `err`: "duelcalc: строка 3, знак 17: ПОБЕДЫ своего бойца: лишний знак", the
  /// place counted in bytes from 1 over the whole line, a page's address included.
  void Report(const LinkReading& reading, std::size_t skipped) {
    invalid_ = true;
    // A setup that its reader takes but the core does not would be a fault of the core: said
    // as an item off its menu.
    const LinkFault fault =
        reading.fault == LinkFault::kNone ? LinkFault::kNotOnMenu : reading.fault;
    Write(kProgram);
    WriteCount(number_);
    Write(kPlace);
    WriteCount(skipped + reading.offset + 1);
    Write(": "_text);
    if (fault != LinkFault::kNoVersion) {
      Write(kSetupOrder[reading.field].name);
      if (reading.in_owned) Write(kInOwnedItems);
      Write(kWhose[static_cast<std::size_t>(reading.side)]);
      Write(": "_text);
    }
    Write(LinkFaultText(fault));
    Write("\n"_text);
  }

  void Write(Text text) { err_.write(text.data(), static_cast<std::streamsize>(text.size())); }

  void WriteCount(std::uint64_t count) {
    std::array<char, 24> digits;
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr;
    Write(Text(digits.data(), static_cast<std::size_t>(end - digits.data())));
  }

  void Put(std::string_view bytes) {
    if (bytes.size() > kBlock - used_ && !Send()) return;
    if (bytes.size() > kBlock) {
      failed_ = out_.rdbuf()->sputn(bytes.data(), static_cast<std::streamsize>(bytes.size())) !=
                static_cast<std::streamsize>(bytes.size());
      return;
    }
    std::memcpy(block_out_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }

  /// Writes out what is collected and flushes; false once output has failed.
  bool Send() {
    std::streambuf& out = *out_.rdbuf();
    if (!failed_ && used_ > 0) {
      failed_ = out.sputn(block_out_.data(), static_cast<std::streamsize>(used_)) !=
                static_cast<std::streamsize>(used_);
    }
    used_ = 0;
    if (!failed_) failed_ = out.pubsync() != 0;
    return !failed_;
  }

  int Failed() {
    err_.flush();  // what was said of the lines before comes first
    return static_cast<int>(ExitStatusOf(OutputFailed(out_, err_)));
  }

  std::streambuf& in_;
  std::ostream& out_;  ///< written through its stream buffer
  std::ostream& err_;
  BatchOutput output_;
  BatchSetup setup_;
  int most_changes_;
  std::uint64_t number_ = 0;  ///< of the last line taken
  bool invalid_ = false;
  bool failed_ = false;
  Line line_;
  std::string answer_;  ///< a line of output, put together before it goes into the block
  std::size_t used_ = 0;
  std::array<char, kBlock> block_;
  std::array<char, kBlock> block_out_;
};

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchOutput output,
             BatchSetup setup, int most_changes) {
  auto batch = std::make_unique<Batch>(in, out, err, output, setup, most_changes);
  return batch->Run();
}

}  // namespace duelcalc
