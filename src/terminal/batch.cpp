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

#include "base/text.h"
#include "dialogue/duel.h"
#include "duel/setup.h"
#include "presentation/setup_link.h"
#include "terminal/breakdown.h"

namespace duelcalc {
namespace {

// Large enough that reading and writing cost little next to the evaluation, and small enough that
// a batch takes its blocks from the allocator's pools, not from pages of its own.
constexpr std::size_t kBlock = 32 * 1024;

constexpr Text kProgram = "duelcalc: строка "_text;
constexpr std::array<Text, 2> kWhose = {" своего бойца"_text, " врага"_text};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

/// What counts of a line, without its line end: whether it is a comment, and the part that counts,
/// from the first "#" on, or all of it without one, cut to kLongestPart bytes.
struct LineParts {
  bool comment;
  std::string_view part;
};

/// The parts of a line as a whole, with its CR if it has one.
LineParts PartsOf(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  const bool blank = line.find_first_not_of(" \t") == std::string_view::npos;
  const bool comment = blank || (line[0] == '#' && (line.size() == 1 || IsBlank(line[1])));
  const std::size_t hash = line.find('#');
  return {comment, line.substr(hash == std::string_view::npos ? 0 : hash, kLongestPart)};
}

/// One input line that does not come in one piece, taken piece by piece, as far as it matters:
/// the same as PartsOf tells of the whole, of which only the first kLongestPart + 1 bytes from its
/// first "#" are kept.
class Line {
 public:
  /// Takes the next piece of the line, without a line end.
  void Take(const char* data, std::size_t size) {
    if (size == 0) return;
    for (std::size_t i = 0; i < size && length_ + i < head_.size(); ++i)
      head_[length_ + i] = data[i];
    for (std::size_t i = 0; i < size && non_blanks_ < 2; ++i) non_blanks_ += !IsBlank(data[i]);
    length_ += size;
    last_ = data[size - 1];
    if (!hash_) {
      if (const void* hash = std::memchr(data, '#', size)) {
        hash_ = true;
        kept_ = 0;
        part_length_ = 0;
        size -= static_cast<std::size_t>(static_cast<const char*>(hash) - data);
        data = static_cast<const char*>(hash);
      }
    }
    const std::size_t room = part_.size() - kept_;
    std::memcpy(part_.data() + kept_, data, std::min(room, size));
    kept_ += std::min(room, size);
    part_length_ += size;
  }

  bool Empty() const { return length_ == 0; }

  LineParts Parts() const {
    const std::size_t cr = last_ == '\r' ? 1 : 0;
    const std::size_t length = length_ - cr;
    const bool comment = length == 0 || non_blanks_ - cr == 0 ||
                         (head_[0] == '#' && (length == 1 || IsBlank(head_[1])));
    return {comment, {part_.data(), std::min(part_length_ - cr, kLongestPart)}};
  }

  void Clear() {
    length_ = 0;
    non_blanks_ = 0;
    last_ = 0;
    hash_ = false;
    kept_ = 0;
    part_length_ = 0;
  }

 private:
  std::size_t length_ = 0;      ///< of the whole line so far
  std::size_t non_blanks_ = 0;  ///< characters other than blanks, counted up to 2
  std::array<char, 2> head_{};  ///< its first two characters
  char last_ = 0;               ///< its last character
  bool hash_ = false;           ///< whether a "#" came
  std::size_t kept_ = 0;        ///< the bytes of the part in part_
  std::size_t part_length_ = 0;
  std::array<char, kLongestPart + 1> part_;  ///< one more, for a CR before the line end
};

class Batch {
 public:
  Batch(std::istream& in, std::ostream& out, std::ostream& err, BatchOutput output)
      : in_(*in.rdbuf()), out_(*out.rdbuf()), err_(err), output_(output) {}

  int Run() {
    try {
      if (!ReadAll()) return OutputFailed();
    } catch (const std::ios_base::failure&) {  // the input could not be read
      if (!Send()) return OutputFailed();
      Notice(kInputEndedNotice);
      return static_cast<int>(ExitStatus::kInputEnded);
    }
    if (!line_.Empty()) FinishTaken();
    if (!Send()) return OutputFailed();
    err_.flush();
    return invalid_ ? kDataError : 0;
  }

 private:
  /// Reads and answers every line until the input ends; false once output has failed.
  bool ReadAll() {
    for (;;) {
      std::streamsize available = in_.in_avail();
      if (available <= 0) {
        // About to wait for input: what has been answered goes out first.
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
        const std::size_t size = static_cast<std::size_t>(line_end - next);
        if (line_.Empty()) {
          Finish(PartsOf({next, size}));
        } else {
          line_.Take(next, size);
          FinishTaken();
        }
        next = line_end + 1;
      }
      line_.Take(next, static_cast<std::size_t>(end - next));
      if (failed_) return false;
    }
  }

  void Finish(LineParts line) {
    ++number_;
    if (!line.comment) Answer(line.part);
  }

  /// Answers the line taken, and starts the next.
  void FinishTaken() {
    Finish(line_.Parts());
    line_.Clear();
  }

  void Answer(std::string_view part) {
    const LinkReading reading = ReadSetupLink(part);
    const std::optional<Evaluation> evaluation =
        reading.fault == LinkFault::kNone ? EvaluateSetup(reading.setup) : std::nullopt;
    if (!evaluation) {
      Put("\n");
      Report(reading);
      return;
    }
    if (output_ == BatchOutput::kJson) {
      json_.clear();
      AppendBreakdownJson(json_, *evaluation);
      json_ += '\n';
      Put(json_);
      return;
    }
    if (kBlock - used_ < kNumberRoom + 1 && !Send()) return;
    char* const end = WriteNumber(block_out_.data() + used_, evaluation->probability());
    *end = '\n';
    used_ = static_cast<std::size_t>(end + 1 - block_out_.data());
  }

  /// One line on `err`: "duelcalc: строка 3: ОРУЖИЕ врага: такого номера нет в меню".
  void Report(const LinkReading& reading) {
    invalid_ = true;
    // A setup that its parser takes but the core does not would be a fault of the core: said
    // as an item off its menu.
    const LinkFault fault =
        reading.fault == LinkFault::kNone ? LinkFault::kNotOnMenu : reading.fault;
    std::array<char, 24> digits;
    const char* const end =
        std::to_chars(digits.data(), digits.data() + digits.size(), number_).ptr;
    Write(kProgram);
    Write(Text(digits.data(), static_cast<std::size_t>(end - digits.data())));
    Write(": "_text);
    if (fault != LinkFault::kNoVersion) {
      Write(kSetupOrder[reading.field].name);
      Write(kWhose[static_cast<std::size_t>(reading.side)]);
      Write(": "_text);
    }
    Write(LinkFaultText(fault));
    Write("\n"_text);
  }

  void Write(Text text) { err_.write(text.data(), static_cast<std::streamsize>(text.size())); }

  void Put(std::string_view bytes) {
    if (bytes.size() > kBlock - used_ && !Send()) return;
    if (bytes.size() > kBlock) {
      failed_ = out_.sputn(bytes.data(), static_cast<std::streamsize>(bytes.size())) !=
                static_cast<std::streamsize>(bytes.size());
      return;
    }
    std::memcpy(block_out_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }

  /// Writes out what is collected and flushes; false once output has failed.
  bool Send() {
    if (!failed_ && used_ > 0) {
      failed_ = out_.sputn(block_out_.data(), static_cast<std::streamsize>(used_)) !=
                static_cast<std::streamsize>(used_);
    }
    used_ = 0;
    if (!failed_) failed_ = out_.pubsync() != 0;
    return !failed_;
  }

  void Notice(Text notice) {
    Write(notice);
    err_.flush();
  }

  int OutputFailed() {
    Notice(kOutputFailedNotice);
    return static_cast<int>(ExitStatus::kOutputFailed);
  }

  std::streambuf& in_;
  std::streambuf& out_;
  std::ostream& err_;
  BatchOutput output_;
  std::uint64_t number_ = 0;  ///< of the last line taken
  bool invalid_ = false;
  bool failed_ = false;
  Line line_;
  std::string json_;
  std::size_t used_ = 0;
  std::array<char, kBlock> block_;
  std::array<char, kBlock> block_out_;
};

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchOutput output) {
  auto batch = std::make_unique<Batch>(in, out, err, output);
  return batch->Run();
}

}  // namespace duelcalc
