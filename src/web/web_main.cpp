// The front end for a web page: the page hands over every line typed so far, and a whole run of
// the dialogue on them tells it what the console shows. A run is a function of its input alone,
// so running it again on one line more shows what typing that line brings.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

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

/// The typed lines. Reaching their end means the dialogue now waits for the next line: the
/// output flushed at that moment is the console's text.
class PageInput : public std::streambuf {
 public:
  PageInput(char* text, std::size_t size, const PageOutput& output) : output_(output) {
    setg(text, text, text + size);
  }
  /// The output flushed when the dialogue first waited for more input.
  std::size_t waited_at() const { return waited_at_; }

 private:
  int_type underflow() override {
    if (!waited_) waited_at_ = output_.flushed();
    waited_ = true;
    return traits_type::eof();
  }

  const PageOutput& output_;
  bool waited_ = false;
  std::size_t waited_at_ = 0;
};

class Discard : public std::streambuf {
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

std::string input;
std::string shown;

}  // namespace

extern "C" {

/// Room for `size` bytes of typed lines, which the page writes in before calling duelcalc_run.
EMSCRIPTEN_KEEPALIVE char* duelcalc_input(std::size_t size) {
  input.assign(size, '\0');
  return input.data();
}

/// Runs the dialogue on the typed lines and keeps the console's text: the whole dialogue when the
/// result is shown (returns 0), otherwise all of it up to where it waits for the next line
/// (returns 1). The text is in Windows-1251, one byte a character.
EMSCRIPTEN_KEEPALIVE int duelcalc_run() {
  PageOutput output;
  PageInput in_buf(input.data(), input.size(), output);
  Discard err_buf;
  std::istream in(&in_buf);
  std::ostream out(&output);
  std::ostream err(&err_buf);
  // Status 0: the result is shown.
  const bool finished = static_cast<int>(duelcalc::RunDuel(in, out, err)) == 0;
  // What a run cut short writes after its input ends (a line end, and the notice on the other
  // stream) is no part of the console's text: the page waits for more instead.
  shown = output.written().substr(0, finished ? std::string::npos : in_buf.waited_at());
  return finished ? 0 : 1;
}

EMSCRIPTEN_KEEPALIVE const char* duelcalc_shown() {
  return shown.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t duelcalc_shown_size() {
  return shown.size();
}

}  // extern "C"
