// The front end for a web page: the page hands over every line typed so far, and a whole run of
// the dialogue on them tells it what the console shows, and where each line was asked for. A run
// is a function of its input alone, so running it again on one line more shows what typing that
// line brings.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/dialogue.h"
#include "present/json.h"
#include "web/exchange.h"

namespace {

/// Collects the dialogue; what it holds when flushed is what a terminal would show by then.
class PageOutput : public std::streambuf {
 public:
  const std::string& written() const { return written_; }
  std::size_t flushed() const { return flushed_; }

 private:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) written_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    written_.append(text, static_cast<std::size_t>(size));
    return size;
  }
  int sync() override {
    flushed_ = written_.size();
    return 0;
  }

  std::string written_;
  std::size_t flushed_ = 0;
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

extern "C" {

/// Runs the dialogue on the typed lines in the input, each ending in a line end, and replies
///
///   {"finished":false,"text":"...","waits":[0,57,...]}
///
/// "finished" when it showed the result, else it waits for another line. "text" is what the
/// console shows: all of the dialogue when it showed the result, else all of it up to its wait.
/// What a run cut short writes after its input ends (a line end, and the notice on the other
/// stream) is no part of it: the page waits for more instead. "waits" are where in the text the
/// dialogue asked for each line, the last for the line after the last one given, if it asked for
/// that.
EMSCRIPTEN_KEEPALIVE const char* duelcalc_run() {
  std::string lines = duelcalc::web::TypedInput();
  PageOutput out_buf;
  PageInput in_buf(lines, out_buf);
  Discard err_buf;
  std::istream in(&in_buf);
  std::ostream out(&out_buf);
  std::ostream err(&err_buf);
  const bool finished = duelcalc::RunDuel(in, out, err) == duelcalc::RunEnd::kResultShown;
  const std::vector<std::uint32_t>& waits = in_buf.waits();
  const std::string_view text = out_buf.written();
  std::string reply;
  duelcalc::JsonWriter json(reply);
  json.Open().Key("finished").Bool(finished).Key("text");
  json.String(text.substr(0, finished || waits.empty() ? text.npos : waits.back()));
  json.Key("waits").OpenList();
  for (const std::uint32_t wait : waits) json.Number(wait);
  json.CloseList().Close();
  return duelcalc::web::Reply(std::move(reply));
}

}  // extern "C"
