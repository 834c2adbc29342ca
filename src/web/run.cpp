// The page's console: the page hands over every line typed so far, and a whole run of the
// dialogue on them tells it what the console shows, where each line was asked for, what is asked
// now and where the report stands. A run is a function of its input alone, so running it again on
// one line more shows what typing that line brings.
#include "web/run.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/dialogue.h"
#include "present/json.h"
#include "present/page_json.h"
#include "text/text.h"
#include "text/windows1251.h"

namespace duelcalc::web {
namespace {

/// The rules of underscores that the report's line stands between.
constexpr Text kRule = kRepeat<'_', 80>;

/// Collects the dialogue; what it holds when flushed is what a terminal would show by then. Each
/// text the dialogue writes comes as one write, so the writes of its questions and of its rules
/// tell where it stands.
class PageOutput : public std::streambuf {
 public:
  const std::string& written() const { return written_; }
  std::size_t flushed() const { return flushed_; }
  /// The name of the last question asked, if any.
  std::optional<Text> question() const { return question_; }
  /// Where the last two rules written begin and end, the last second; the report's line lies
  /// between them. Nothing (0, 0) where fewer were written.
  const std::array<std::pair<std::size_t, std::size_t>, 2>& rules() const { return rules_; }

 private:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) written_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    const Text written(text, static_cast<std::size_t>(size));
    if (const std::optional<Text> asked = QuestionAsked(written)) question_ = asked;
    if (written.data() == kRule.data() && written.size() == kRule.size()) {
      rules_ = {rules_[1], {written_.size(), written_.size() + written.size()}};
    }
    written_.append(written);
    return size;
  }
  int sync() override {
    flushed_ = written_.size();
    return 0;
  }

  std::string written_;
  std::size_t flushed_ = 0;
  std::optional<Text> question_;
  std::array<std::pair<std::size_t, std::size_t>, 2> rules_{};
};

/// The typed lines, handed to the dialogue one at a time, as a terminal hands them over. Each
/// time the dialogue asks for the next line it has flushed its output, and that is what the
/// console shows while it waits.
class PageInput : public std::streambuf {
 public:
  PageInput(std::string& lines, const PageOutput& output)
      : next_(lines.data()), end_(lines.data() + lines.size()), output_(output) {}
  /// For each line the dialogue asked for, in order, the output flushed by then; the last entry
  /// is for the line after the last one given, if it asked for that.
  const std::vector<std::uint32_t>& waits() const { return waits_; }

 private:
  int_type underflow() override {
    if (ended_) return traits_type::eof();
    waits_.push_back(static_cast<std::uint32_t>(output_.flushed()));
    if (next_ == end_) {
      ended_ = true;
      return traits_type::eof();
    }
    char* const line_end = std::find(next_, end_, '\n');
    char* const after = line_end == end_ ? end_ : line_end + 1;
    setg(next_, next_, after);
    next_ = after;
    return traits_type::to_int_type(*gptr());
  }

  char* next_;
  char* const end_;
  const PageOutput& output_;
  std::vector<std::uint32_t> waits_;
  bool ended_ = false;
};

class Discard : public std::streambuf {
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

}  // namespace

std::string RunReply(std::string_view typed) {
  std::string lines = windows1251::FromUtf8(typed);
  PageOutput out_buf;
  PageInput in_buf(lines, out_buf);
  Discard err_buf;
  std::istream in(&in_buf);
  std::ostream out(&out_buf);
  std::ostream err(&err_buf);
  const bool finished = RunDuel(in, out, err) == RunEnd::kResultShown;
  const std::vector<std::uint32_t>& waits = in_buf.waits();
  const std::string_view text = out_buf.written();
  std::string reply;
  JsonWriter json(reply);
  json.Open().Key("finished").Bool(finished).Key("text");
  json.String(text.substr(0, finished || waits.empty() ? text.npos : waits.back()));
  json.Key("waits").OpenList();
  for (const std::uint32_t wait : waits) json.Number(wait);
  json.CloseList().Key("question");
  if (finished || !out_buf.question()) {
    json.Null();
  } else {
    json.String(*out_buf.question());
  }
  // The report's line, its line end included, from the line end after one rule to the next rule.
  const auto& rules = out_buf.rules();
  json.Key("report");
  if (finished && rules[0].second != 0) {
    json.Open()
        .Key("from")
        .Number(static_cast<double>(rules[0].second + 1))
        .Key("to")
        .Number(static_cast<double>(rules[1].first))
        .Close();
  } else {
    json.Null();
  }
  json.Close();
  return reply;
}

}  // namespace duelcalc::web
