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
#include <vector>

#include "dialogue/duel.h"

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

std::string input;
std::string output;
std::vector<std::uint32_t> waits;

}  // namespace

extern "C" {

/// Room for `size` bytes of typed lines, each ending in a line end, which the page writes in
/// before calling duelcalc_run.
EMSCRIPTEN_KEEPALIVE char* duelcalc_input(std::size_t size) {
  input.assign(size, '\0');
  return input.data();
}

/// Runs the dialogue on the typed lines. Returns 0 when it showed the result, 1 when it waits
/// for another line. The console's text, in Windows-1251 (one byte a character), is then
/// duelcalc_output(): all of the dialogue when it showed the result, else all of it up to its
/// wait. What a run cut short writes after its input ends (a line end, and the notice on the
/// other stream) is no part of it: the page waits for more instead.
EMSCRIPTEN_KEEPALIVE int duelcalc_run() {
  PageOutput out_buf;
  PageInput in_buf(input, out_buf);
  Discard err_buf;
  std::istream in(&in_buf);
  std::ostream out(&out_buf);
  std::ostream err(&err_buf);
  const bool finished = duelcalc::RunDuel(in, out, err) == duelcalc::ExitStatus::kResultShown;
  waits = in_buf.waits();
  output =
      out_buf.written().substr(0, finished || waits.empty() ? std::string::npos : waits.back());
  return finished ? 0 : 1;
}

EMSCRIPTEN_KEEPALIVE const char* duelcalc_output() {
  return output.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t duelcalc_output_size() {
  return output.size();
}
/// Where in the output the dialogue asked for each line: duelcalc_wait_count() offsets.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* duelcalc_waits() {
  return waits.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t duelcalc_wait_count() {
  return waits.size();
}

}  // extern "C"
