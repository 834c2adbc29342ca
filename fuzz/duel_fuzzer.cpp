// libFuzzer target: whole runs of the dialogue on arbitrary input bytes, the same bytes read as
// a batch of setups, and as a command line.
//
// The dialogue runs twice. The first run writes to memory, both as it is and in UTF-8, and must
// end as a run can end with a working output: with the result and no notice, or with the end of
// input and its notice; in UTF-8 it must say the same thing. A run that writes more than
// kMostDialogue bytes is cut there, as an output that fails, and must end so; the second run is
// left out for it, as it would only say the same at length. The second gets an output that fails
// part way, at a point picked from the input, and must end with status 2 and the output notice.
//
// A run that shows the result must explain it. As a batch, every line that is no comment must get
// one line of output; each valid setup the dialogue's own percentage for the same answers typed
// in, and its code must read back to it; each other line an empty line and one line on standard
// error that names the line and the byte the reader names, and a line that is no setup only for
// items off their menus must bring the dialogue's message for them when its numbers are typed.
// For an input of odd length the batch writes breakdowns, each valid line a JSON object that
// begins with the percentage. Then the input's lines are the arguments of a command line, which
// must be answered as the options allow.
//
// For a setup the dialogue shows the result for, the best set and the strongest answer are
// checked against a brute force on small menus: each item either the setup's, the search's, or
// one the input picks. No set of those ranks above the search's. So with owned items and a limit
// of changes that the input draws: the way up's set, and the safest set against the strongest
// answers to it and to the sets beside it.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/answers.h"
#include "dialogue/dialogue.h"
#include "limited_output.h"
#include "plan/plan.h"
#include "present/setup_link.h"
#include "setup_runs.h"
#include "terminal/batch.h"
#include "terminal/command_line.h"
#include "terminal/explain.h"
#include "terminal/options.h"
#include "terminal/utf8_output.h"
#include "text/text.h"

namespace duelcalc {
namespace {

constexpr Text kLastLine = " 2003 *****************************************\n"_text;

/// For the target's own code and checks, which are not what the fuzzer explores: with no
/// coverage instrumentation, they cost what they would cost in a plain build. What they call in
/// the program keeps its own.
#define DUELCALC_CHECK __attribute__((no_sanitize("coverage")))

/// Stops the run as a crash, which the fuzzer reports with the input.
void Require(bool condition) {
  if (!condition) std::abort();
}

/// A text in UTF-8, as Utf8Output writes it.
std::string InUtf8(Text text) {
  std::ostringstream utf8;
  Utf8Output converter(*utf8.rdbuf());
  std::ostream(&converter) << text;
  return utf8.str();
}

/// The number of characters in `utf8`, which must be well formed.
DUELCALC_CHECK std::size_t Utf8Characters(std::string_view utf8) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    Require(length != 0 && i + length <= utf8.size());
    for (std::size_t k = 1; k < length; ++k) {
      Require((static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80);
    }
    i += length;
  }
  return characters;
}

/// Enough dialogue for some 15 passes; a run that writes more goes on doing the same.
constexpr std::size_t kMostDialogue = 64 * 1024;

/// Keeps what is written, up to a limit; past it, fails as a full output does.
class CappedOutput : public std::streambuf {
 public:
  explicit CappedOutput(std::size_t limit) : text_(limit) {}
  std::string_view text() const { return {text_.data(), size_}; }
  bool overrun() const { return overrun_; }
  /// Empty again, for the next input.
  void Clear() {
    size_ = 0;
    overrun_ = false;
  }

 protected:
  DUELCALC_CHECK std::streamsize xsputn(const char* s, std::streamsize n) override {
    const auto size = static_cast<std::size_t>(n);
    const std::size_t taken = std::min(size, text_.size() - size_);
    std::memcpy(text_.data() + size_, s, taken);
    size_ += taken;
    overrun_ = overrun_ || taken < size;
    return static_cast<std::streamsize>(taken);
  }
  DUELCALC_CHECK int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

 private:
  std::vector<char> text_;
  std::size_t size_ = 0;
  bool overrun_ = false;
};

/// Reads the input's bytes where they lie.
class InputBytes : public std::streambuf {
 public:
  InputBytes(const std::uint8_t* data, std::size_t size) {
    // Only read: nothing is ever put back.
    char* const bytes = const_cast<char*>(reinterpret_cast<const char*>(data));
    setg(bytes, bytes, bytes + size);
  }
};

/// Passes what is written on to two buffers; the first says how much was taken.
class Tee : public std::streambuf {
 public:
  Tee(std::streambuf& first, std::streambuf& second) : first_(first), second_(second) {}

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::streamsize taken = first_.sputn(s, n);
    second_.sputn(s, taken);
    return taken;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
  int sync() override {
    second_.pubsync();
    return first_.pubsync();
  }

 private:
  std::streambuf& first_;
  std::streambuf& second_;
};

/// A side's set as the searches rank it: the probability, then the fewest changes, then the
/// highest final score, then the lowest numbers in the setup's order.
struct Rank {
  double probability;
  int changes;
  double score;
  std::array<std::int16_t, kItemFields> numbers;
};

DUELCALC_CHECK Rank RankOf(const DuelSetup& setup, Side side, const Equipment& equipment) {
  DuelSetup worn = setup;
  worn[side].equipment = equipment;
  const std::optional<Evaluation> evaluation = EvaluateSetup(worn);
  Require(evaluation.has_value());
  Rank rank{
      evaluation->probability(), 0, side == Side::kUser ? evaluation->Yres : evaluation->Eres, {}};
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const std::int16_t number = equipment.*kSetupOrder[f].item;
    rank.numbers[f - kFirstItemField] = number;
    rank.changes += number != setup[side].equipment.*kSetupOrder[f].item ? 1 : 0;
  }
  return rank;
}

DUELCALC_CHECK bool Beats(Side side, const Rank& a, const Rank& b) {
  if (a.probability != b.probability) {
    return side == Side::kUser ? a.probability > b.probability : a.probability < b.probability;
  }
  if (a.changes != b.changes) return a.changes < b.changes;
  if (a.score != b.score) return a.score > b.score;
  return a.numbers < b.numbers;
}

/// Three entries a field, in the setup's order: the small menus the searches are checked on.
constexpr std::size_t kChoices = 3;
using SmallMenus = std::array<std::array<std::int16_t, kChoices>, kItemFields>;

/// Every set of the small menus with at most `most` changes ranks no higher than `rank` for the
/// side.
DUELCALC_CHECK void RequireNoneBeats(const DuelSetup& setup, Side side, const SmallMenus& menus,
                                     const Rank& rank, int most) {
  std::array<std::size_t, kItemFields> pick{};
  for (;;) {
    Equipment equipment = setup[side].equipment;
    for (std::size_t i = 0; i < kItemFields; ++i) {
      equipment.*kSetupOrder[kFirstItemField + i].item = menus[i][pick[i]];
    }
    const Rank other = RankOf(setup, side, equipment);
    Require(other.changes > most || !Beats(side, other, rank));
    std::size_t i = 0;
    while (i < kItemFields && ++pick[i] == kChoices) pick[i++] = 0;
    if (i == kItemFields) break;
  }
}

DUELCALC_CHECK void CheckSearches(const DuelSetup& setup, const std::uint8_t* data,
                                  std::size_t size) {
  for (Side side : kSides) {
    const std::optional<PlannedSet> found =
        side == Side::kUser ? FindBestSet(setup) : FindStrongestAnswer(setup);
    Require(found.has_value());
    const Rank rank = RankOf(setup, side, found->equipment);
    DuelSetup worn = setup;
    worn[side].equipment = found->equipment;
    const Evaluation evaluation = *EvaluateSetup(worn);
    Require(found->changes == rank.changes &&
            found->evaluation.probability() == evaluation.probability() &&
            found->evaluation.Yres == evaluation.Yres && found->evaluation.Eres == evaluation.Eres);
    // Each field's small menu: the setup's entry, the search's, and one the input picks.
    SmallMenus menus{};
    for (std::size_t i = 0; i < kItemFields; ++i) {
      const SetupField& field = kSetupOrder[kFirstItemField + i];
      const int span = field.highest() - field.lowest() + 1;
      const std::uint8_t byte =
          size == 0 ? 0 : data[(i + (side == Side::kUser ? 0 : kItemFields)) % size];
      menus[i] = {field.In(setup[side]), found->equipment.*field.item,
                  static_cast<std::int16_t>(field.lowest() + byte % span)};
    }
    RequireNoneBeats(setup, side, menus, rank, kMostChanges);
  }
}

/// The user's searches under what the player owns and a limit of changes, both drawn from the
/// input: the way up's set ranks above every owned set of the small menus within the limit, and
/// the safest set's worst case is the strongest answer to it, and no lower than that of the
/// setup's own set or of the way up's.
DUELCALC_CHECK void CheckOwnedSearches(const DuelSetup& answered, const std::uint8_t* data,
                                       std::size_t size) {
  const auto byte = [&](std::size_t i) -> unsigned { return size == 0 ? 0 : data[i % size]; };
  DuelSetup setup = answered;
  for (std::size_t g = 0; g < kItemFields; ++g) {
    const SetupField& field = kSetupOrder[kFirstItemField + g];
    for (int n = field.lowest(); n <= field.highest(); ++n) {
      const unsigned bits = byte(3 * g + static_cast<std::size_t>(n) / 8);
      setup.owned.Set(g, static_cast<std::int16_t>(n), (bits >> (n % 8) & 1) != 0);
    }
  }
  const int most = static_cast<int>(byte(size / 2) % (kMostChanges + 1));
  const std::optional<PlannedSet> found = FindBestSet(setup, most);
  Require(found.has_value());
  const Rank rank = RankOf(setup, Side::kUser, found->equipment);
  Require(rank.changes <= most && found->changes == rank.changes);
  SmallMenus menus{};
  for (std::size_t i = 0; i < kItemFields; ++i) {
    const std::size_t f = kFirstItemField + i;
    const SetupField& field = kSetupOrder[f];
    Require(Owns(setup, f, found->equipment.*field.item));
    const auto pick = static_cast<std::int16_t>(
        field.lowest() + byte(i + 40) % (field.highest() - field.lowest() + 1));
    menus[i] = {field.In(setup.Y), found->equipment.*field.item,
                Owns(setup, f, pick) ? pick : field.In(setup.Y)};
  }
  RequireNoneBeats(setup, Side::kUser, menus, rank, most);
  const auto worst = [&](const Equipment& equipment) {
    DuelSetup worn = setup;
    worn.Y.equipment = equipment;
    return FindStrongestAnswer(worn)->evaluation.probability();
  };
  const std::optional<SafeSet> safest = FindSafestSet(setup, most);
  Require(safest.has_value() && safest->set.changes <= most);
  Require(worst(safest->set.equipment) == safest->worst);
  Require(worst(setup.Y.equipment) <= safest->worst && worst(found->equipment) <= safest->worst);
}

DUELCALC_CHECK void RunDialogue(const std::uint8_t* data, std::size_t size) {
  // The run writes each text both as it is and through a converter to UTF-8, as a run in UTF-8
  // would write it.
  // The buffers, and the converters with the texts they keep converted, are kept from one input to
  // the next.
  static CappedOutput capped(kMostDialogue);
  static CappedOutput out_utf8(3 * kMostDialogue);  // UTF-8 takes up to 3 bytes a character
  static CappedOutput err_utf8(3 * kMostDialogue);
  static Utf8Output out_converter(out_utf8);
  static Utf8Output err_converter(err_utf8);
  for (CappedOutput* output : {&capped, &out_utf8, &err_utf8}) output->Clear();
  InputBytes input(data, size);
  std::istream in(&input);
  Tee out_both(capped, out_converter);
  std::ostream out(&out_both);
  std::stringbuf notice;
  Tee err_both(notice, err_converter);
  std::ostream err(&err_both);
  DuelSetup answered;
  const RunEnd status = RunDuel(in, out, err, &answered);
  const std::string_view dialogue = capped.text();
  const std::string_view utf8 = out_utf8.text();
  const std::string_view utf8_notice = err_utf8.text();
  if (capped.overrun()) {
    Require(status == RunEnd::kOutputFailed && notice.str() == kOutputFailedNotice);
    return;
  }
  if (status == RunEnd::kResultShown) {
    Require(dialogue.ends_with(kLastLine) && notice.str().empty());
    // Its breakdown, from the answers it was reached with.
    std::ostringstream explained;
    Require(Explain(answered, explained, explained) == ExitStatus::kResultShown);
    Require(explained.str().ends_with("\n"));
    CheckSearches(answered, data, size);
    CheckOwnedSearches(answered, data, size);
  } else {
    Require(status == RunEnd::kInputEnded);
    Require(dialogue.ends_with('\n') && notice.str() == kInputEndedNotice);
  }

  // In UTF-8, the same dialogue, character for character.
  Require(utf8.ends_with(status == RunEnd::kResultShown ? kLastLine : "\n"));
  Require(Utf8Characters(utf8) == dialogue.size());
  static const std::string kUtf8InputEndedNotice = InUtf8(kInputEndedNotice);
  Require(utf8_notice == (status == RunEnd::kResultShown ? "" : kUtf8InputEndedNotice));

  // The first byte picks how much of the dialogue gets through, the length how it fails.
  const std::size_t accepted = size == 0 ? 0 : dialogue.size() * data[0] / 256;
  const auto failure = size % 2 == 0 ? LimitedOutput::kOnWrite : LimitedOutput::kOnFlush;
  InputBytes again(data, size);
  std::istream in_again(&again);
  LimitedOutput limited(accepted, failure);
  std::ostream failing(&limited);
  std::stringbuf failed;
  std::ostream failed_notice(&failed);
  Require(RunDuel(in_again, failing, failed_notice) == RunEnd::kOutputFailed);
  Require(failed.str() == kOutputFailedNotice);
}

/// The input's lines, as a batch reads them: a byte-order mark at the start skipped, cut at each
/// LF, a last line without one included, one CR before the line end dropped.
DUELCALC_CHECK std::vector<std::string_view> Lines(std::string_view input) {
  if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!input.empty()) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    std::string_view line = input.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  return lines;
}

DUELCALC_CHECK bool IsComment(std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  if (std::ranges::all_of(line, blank)) return true;
  return line[0] == '#' && (line.size() == 1 || blank(line[1]));
}

/// The percentage a batch line gives: the line itself, or in a JSON object its first number.
DUELCALC_CHECK std::string_view PercentIn(std::string_view line, BatchOutput output) {
  if (output == BatchOutput::kPercent || line.empty()) return line;
  constexpr std::string_view kStart = "{\"probability\":";
  Require(line.starts_with(kStart) && line.ends_with('}'));
  line.remove_prefix(kStart.size());
  return line.substr(0, line.find(','));
}

constexpr Text kInvalidChoice = "$ГОНИШЬ!!! НЕТ ТАКОГО ВАРИАНТА!! ПОПРОБУЙ ЕЩЕ РАЗ!!!$\n"_text;
constexpr Text kLine = "duelcalc: строка "_text;
constexpr Text kPlace = ", знак "_text;

/// For a text that is no setup only for its items off their menus, as far as a typed number can
/// name them: its numbers typed into the dialogue bring the message for a choice it has not got.
DUELCALC_CHECK void CheckOffTheMenu(std::string_view text, LinkReading reading) {
  struct Off {
    Side side;
    std::size_t field;
    std::int16_t number;
  };
  std::vector<Off> off;
  std::string code(text);
  while (reading.fault == LinkFault::kNotOnMenu) {
    const std::size_t start = reading.offset;
    const std::size_t end = std::min(code.find_first_of(",/", start), code.size());
    std::int16_t number = 0;
    const auto read = std::from_chars(code.data() + start, code.data() + end, number);
    if (read.ec != std::errc() || read.ptr != code.data() + end) return;  // beyond 16 bits
    off.push_back({reading.side, reading.field, number});
    code.replace(start, end - start, std::to_string(kSetupOrder[reading.field].lowest()));
    reading = ReadSetupLink(code);
  }
  if (reading.fault != LinkFault::kNone) return;
  for (const Off& item : off) kSetupOrder[item.field].In(reading.setup[item.side]) = item.number;
  std::string typed;
  for (const std::int16_t number : AnswersFor(reading.setup)) {
    typed += std::to_string(number) + "\n";
  }
  std::istringstream in(typed);
  std::ostringstream out;
  std::ostringstream err;
  Require(RunDuel(in, out, err) == RunEnd::kInputEnded);
  Require(out.str().find(kInvalidChoice) != std::string::npos);
}

DUELCALC_CHECK void RunBatchOf(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  InputBytes bytes(data, size);
  std::istream in(&bytes);
  std::ostringstream out;
  std::ostringstream err;
  // An input of odd length is read for the breakdown, each valid line a JSON object.
  const BatchOutput output = size % 2 == 0 ? BatchOutput::kPercent : BatchOutput::kJson;
  const int status = RunBatch(in, out, err, output);

  std::istringstream results(out.str());
  std::istringstream messages(err.str());
  std::string result;
  std::string message;
  std::size_t number = 0;
  bool invalid = false;
  for (const std::string_view line : Lines(input)) {
    ++number;
    if (IsComment(line)) continue;
    Require(static_cast<bool>(std::getline(results, result)));
    const std::string_view percent = PercentIn(result, output);
    // Only what follows the first "#" counts, and of that no more than the batch keeps, which
    // must tell the same as the whole.
    const std::size_t hash = line.find('#');
    const std::size_t skipped = hash == std::string_view::npos ? 0 : hash;
    const std::string_view part = line.substr(skipped);
    LinkReading reading = ReadSetupLink(part);
    if (part.size() > kLongestPart) {
      // Too long for a setup: its fault if that lies before the last byte kept.
      const LinkReading kept = ReadSetupLink(part.substr(0, kLongestPart));
      if (kept.fault != LinkFault::kNone && kept.offset < kLongestPart) {
        Require(kept.fault == reading.fault && kept.offset == reading.offset &&
                kept.side == reading.side && kept.field == reading.field);
      } else {
        reading.fault = LinkFault::kUnexpected;
        reading.offset = kLongestPart;
      }
    }
    if (reading.fault == LinkFault::kNone) {
      // Its answers typed into the dialogue give the same result.
      Require(percent == DialogueResult(reading.setup));
      // Its code reads back to the same setup. The format has one way to write each setup, but
      // for a 0 that may be written -0.
      const std::string code = SetupCode(reading.setup);
      const LinkReading again = ReadSetupLink(code);
      Require(again.fault == LinkFault::kNone && SetupCode(again.setup) == code);
      for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
        for (int n = kSetupOrder[f].lowest(); n <= kSetupOrder[f].highest(); ++n) {
          const auto number = static_cast<std::int16_t>(n);
          Require(Owns(again.setup, f, number) == Owns(reading.setup, f, number));
        }
      }
      std::string given(part.substr(part.starts_with('#') ? 1 : 0));
      // The owned items may be listed in any order and more than once; the lists before them
      // have one way to be written.
      std::size_t slashes = 0;
      for (std::size_t at = 0; at < given.size(); ++at) {
        if (given[at] == '/' && ++slashes == 3) {
          given.resize(at);
          break;
        }
      }
      for (std::size_t at;
           (at = given.find("-0")) != std::string::npos &&
           (at + 2 == given.size() || given[at + 2] == ',' || given[at + 2] == '/');) {
        given.erase(at, 1);
      }
      Require(code.starts_with(given) &&
              (code.size() == given.size() || code[given.size()] == '/'));
    } else {
      invalid = true;
      // The line and the byte the reader names, counted from 1 over the whole line.
      const std::string place = std::string(kLine) + std::to_string(number) + std::string(kPlace) +
                                std::to_string(skipped + reading.offset + 1) + ": ";
      Require(result.empty() && std::getline(messages, message));
      Require(message.starts_with(place) && message.ends_with(LinkFaultText(reading.fault)));
      if (reading.fault == LinkFault::kNotOnMenu) CheckOffTheMenu(part, reading);
    }
  }
  Require(!std::getline(results, result) && !std::getline(messages, message));
  Require(status == (invalid ? kDataError : 0));
}

DUELCALC_CHECK void RunCommandLine(const std::uint8_t* data, std::size_t size) {
  // One argument a line, as a shell would pass them; NUL ends an argument as in C.
  std::vector<std::string> lines;
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(text, line) && lines.size() < 8;) {
    lines.push_back(line.substr(0, line.find('\0')));
  }
  std::vector<const char*> arguments;
  for (const std::string& line : lines) arguments.push_back(line.c_str());

  const Options options = ParseOptions(arguments);
  if (options.action == Options::Action::kDuel || options.action == Options::Action::kBatch) return;
  std::ostringstream out;
  std::ostringstream err;
  const int status = AnswerCommandLine(options, {out, out, out}, {err, err, err});
  if (options.action == Options::Action::kUsageError) {
    // One line, naming what is at fault.
    Require(status == kUsageError && out.str().empty());
    const std::string message = err.str();
    Require(message.ends_with('\n') && message.find('\n') == message.size() - 1);
    // An argument with no control character, nor a byte that may begin one in UTF-8, is shown
    // as it is.
    const bool printable = std::ranges::none_of(options.argument, [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte < 0x20 || byte == 0x7F || byte == 0xC2;
    });
    Require(!printable || message.find(options.argument) != std::string::npos);
  } else {
    Require(status == 0 && !out.str().empty() && err.str().empty());
  }
}

}  // namespace
}  // namespace duelcalc

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  duelcalc::RunDialogue(data, size);
  duelcalc::RunBatchOf(data, size);
  duelcalc::RunCommandLine(data, size);
  return 0;
}
