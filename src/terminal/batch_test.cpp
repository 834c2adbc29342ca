#include "terminal/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ios>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "limited_output.h"
#include "present/setup_link.h"
#include "setup_runs.h"
#include "terminal/exit_status.h"
#include "terminal/utf8_output.h"

namespace duelcalc {
namespace {

constexpr std::string_view kWorked =
    "v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11";

struct Ran {
  int status;
  std::string out;
  std::string err;  ///< in UTF-8
};

/// Input that comes a few bytes at a time, as from a slow pipe: no line comes in one piece.
class Trickle : public std::streambuf {
 public:
  Trickle(const std::string& input, std::size_t piece) : input_(input), piece_(piece) {}

 protected:
  int_type underflow() override {
    if (at_ == input_.size()) return traits_type::eof();
    char* const start = const_cast<char*>(input_.data()) + at_;
    at_ += std::min(piece_, input_.size() - at_);
    setg(start, start, const_cast<char*>(input_.data()) + at_);
    return traits_type::to_int_type(*start);
  }

 private:
  const std::string& input_;
  std::size_t piece_;
  std::size_t at_ = 0;
};

/// A batch of the input, which comes all at once or else `piece` bytes at a time.
Ran Batch(const std::string& input, BatchOutput output = BatchOutput::kPercent,
          std::size_t piece = 0, BatchSetup which = BatchSetup::kAsGiven, int most_changes = 9) {
  std::istringstream whole(input);
  Trickle trickle(input, piece);
  std::istream in(piece == 0 ? static_cast<std::streambuf*>(whole.rdbuf()) : &trickle);
  std::ostringstream out;
  std::ostringstream err_utf8;
  Utf8Output converter(*err_utf8.rdbuf());
  std::ostream err(&converter);
  const int status = RunBatch(in, out, err, output, which, most_changes);
  return {status, out.str(), err_utf8.str()};
}

std::string Repeat(std::string_view text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

/// The worked run with one of its 30 numbers replaced, counted from 0: the user's first.
std::string WorkedWith(std::size_t index, std::string_view number) {
  std::string code(kWorked.substr(3));
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) start = code.find_first_of(",/", start) + 1;
  const std::size_t end = code.find_first_of(",/", start);
  return "v1/" + code.replace(start, end - start, number);
}

// One line at a time: what it writes and says, and the status of a batch of that line alone.
TEST(RunBatch, AnswersEachLine) {
  const std::string worked(kWorked);
  const std::string address = "https://example.org/duelcalc.html";
  const std::string mark = "\xEF\xBB\xBF";  // a byte-order mark
  struct Case {
    std::string input;
    std::string out;
    std::string err;  ///< after "duelcalc: строка 1, "; empty for none
  };
  const Case cases[] = {
      {worked + "\n", "52\n", ""},
      {worked, "52\n", ""},  // no line end
      {worked + "\r\n", "52\n", ""},
      {"#" + worked + "\n", "52\n", ""},
      {address + "#" + worked + "\n", "52\n", ""},
      {"x#" + worked + "\n", "52\n", ""},
      // A long page address does not count.
      {Repeat("a", 1'000'000) + "#" + worked + "\n", "52\n", ""},
      // A byte-order mark at the start of the input is no part of the first line.
      {mark + worked + "\n", "52\n", ""},

      // Comments.
      {"\n", "", ""},
      {"   \t \n", "", ""},
      {"\t\n", "", ""},
      {"  \r\n", "", ""},
      {"#\n", "", ""},
      {"#\r\n", "", ""},
      {"# " + worked + "\n", "", ""},
      {"#\tthe worked run\n", "", ""},
      {Repeat(" ", 100'000) + "\n", "", ""},
      {mark + "# setups\n", "", ""},
      {mark + "\n", "", ""},

      // Each fault, and the byte where it lies, counted from 1.
      {"v2/1\n", "\n", "знак 2: нет начала «v1/»"},
      {"#\r\r\n", "\n", "знак 2: нет начала «v1/»"},
      {" " + worked + "\n", "\n", "знак 1: нет начала «v1/»"},
      {Repeat(" ", 100'000) + "x\n", "\n", "знак 1: нет начала «v1/»"},
      {Repeat("a", 1'000'000), "\n", "знак 1: нет начала «v1/»"},
      {mark + "v2/1\n", "\n", "знак 2: нет начала «v1/»"},
      {mark + mark + worked + "\n", "\n", "знак 1: нет начала «v1/»"},
      {mark.substr(0, 2) + worked + "\n", "\n", "знак 1: нет начала «v1/»"},
      {WorkedWith(1, "x5") + "\n", "\n",
       "знак 7: ЛОВКОСТЬ своего бойца: на месте числа стоит другое"},
      {WorkedWith(0, "+20") + "\n", "\n", "знак 4: СИЛА своего бойца: на месте числа стоит другое"},
      {WorkedWith(14, "-") + "\n", "\n",
       "знак 41: СЕРЬГИ своего бойца: на месте числа стоит другое"},
      {WorkedWith(0, "020") + "\n", "\n",
       "знак 4: СИЛА своего бойца: число начинается с лишнего нуля"},
      {WorkedWith(23, "-0") + "\n", "\n", "знак 66: ШЛЕМ врага: такого номера нет в меню"},
      {WorkedWith(3, "32768") + "\n", "\n",
       "знак 13: ВЫНОСЛИВОСТЬ своего бойца: число вне пределов от -32768 до 32767"},
      {WorkedWith(3, "1" + Repeat("0", 1'000'000)) + "\n", "\n",
       "знак 13: ВЫНОСЛИВОСТЬ своего бойца: число вне пределов от -32768 до 32767"},
      {WorkedWith(21, "42") + "\n", "\n", "знак 60: ОРУЖИЕ врага: такого номера нет в меню"},
      {address + "#" + WorkedWith(21, "42") + "\n", "\n",
       "знак 94: ОРУЖИЕ врага: такого номера нет в меню"},
      {Repeat("a", 1'000'000) + "#" + WorkedWith(21, "42") + "\n", "\n",
       "знак 1000061: ОРУЖИЕ врага: такого номера нет в меню"},
      {mark + WorkedWith(21, "42") + "\n", "\n", "знак 60: ОРУЖИЕ врага: такого номера нет в меню"},
      {WorkedWith(8, "0") + "\n", "\n", "знак 28: ШЛЕМ своего бойца: такого номера нет в меню"},
      {"v1/1,2,3\n", "\n", "знак 9: ВЫНОСЛИВОСТЬ своего бойца: чисел меньше 15"},
      {worked.substr(0, worked.find('/', 3)) + "\n", "\n", "знак 42: СИЛА врага: чисел меньше 15"},
      {worked + ",1\n", "\n", "знак 82: СЕРЬГИ врага: чисел больше 15"},
      {worked + Repeat(",1", 1'000'000) + "\n", "\n", "знак 82: СЕРЬГИ врага: чисел больше 15"},
      {worked + ",\n", "\n", "знак 82: СЕРЬГИ врага: чисел больше 15"},
      {worked + " \n", "\n", "знак 82: СЕРЬГИ врага: лишний знак"},
      {worked + "\r\r\n", "\n", "знак 82: СЕРЬГИ врага: лишний знак"},
      {"#" + worked + "#" + worked + "\n", "\n", "знак 83: СЕРЬГИ врага: лишний знак"},
      // A stray character after a number is its field's.
      {WorkedWith(4, "3.5") + "\n", "\n", "знак 17: ПОБЕДЫ своего бойца: лишний знак"},
      {WorkedWith(5, "10 ") + "\n", "\n", "знак 21: ПОРАЖЕНИЯ своего бойца: лишний знак"},
      {WorkedWith(0, "20:") + "\n", "\n", "знак 6: СИЛА своего бойца: лишний знак"},
  };
  for (const Case& c : cases) {
    for (const std::size_t piece : {0, 1, 3}) {
      if (piece != 0 && c.input.size() > 10'000) continue;
      SCOPED_TRACE(c.input.substr(0, 120) + " in pieces of " + std::to_string(piece));
      const Ran run = Batch(c.input, BatchOutput::kPercent, piece);
      EXPECT_EQ(run.out, c.out);
      EXPECT_EQ(run.err, c.err.empty() ? "" : "duelcalc: строка 1, " + c.err + "\n");
      EXPECT_EQ(run.status, c.err.empty() ? 0 : kDataError);
    }
  }
}

// The lines keep their order and their numbers, comments counted; a line that is no setup
// stops nothing. A byte-order mark on a later line is no mark.
TEST(RunBatch, KeepsInStepWithItsInput) {
  const std::string worked(kWorked);
  const std::string equal = "v1/1,1,1,1,1,1,0,0,9,7,4,6,5,10,11/1,1,1,1,1,1,0,0,9,7,4,6,5,10,11";
  const Ran run = Batch("# setups\n" + worked + "\n\nv1/\n" + equal + "\r\n" + WorkedWith(6, "99") +
                        "\n\xEF\xBB\xBF" + worked + "\n" + worked);
  EXPECT_EQ(run.out, "52\n\n50\n\n\n52\n");
  EXPECT_EQ(run.err,
            "duelcalc: строка 4, знак 4: СИЛА своего бойца: чисел меньше 15\n"
            "duelcalc: строка 6, знак 22: ОРУЖИЕ своего бойца: такого номера нет в меню\n"
            "duelcalc: строка 7, знак 1: нет начала «v1/»\n");
  EXPECT_EQ(run.status, kDataError);
  EXPECT_EQ(Batch("").status, 0);
  EXPECT_EQ(Batch("").out, "");
}

// Several hundred setups in one batch, each as the dialogue answers them.
TEST(RunBatch, AgreesWithTheDialogue) {
  std::mt19937 random(15);
  std::vector<DuelSetup> setups;
  std::string input;
  for (int i = 0; i < 400; ++i) {
    setups.push_back(RandomSetup(random));
    input += SetupCode(setups.back()) + (i % 2 == 0 ? "\n" : "\r\n");
  }
  const Ran run = Batch(input);
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  for (const DuelSetup& setup : setups) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, DialogueResult(setup)) << SetupCode(setup);
  }
  EXPECT_FALSE(std::getline(lines, line));
}

/// Keeps what is written until it is flushed, as a file's buffer does, and only then shows it.
class HeldUntilFlushed : public std::streambuf {
 public:
  std::string shown;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    held_.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) held_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  int sync() override {
    shown += held_;
    held_.clear();
    return 0;
  }

 private:
  std::string held_;
};

/// Gives its lines one read at a time, and notes at each read what both outputs had shown.
class LineByLine : public std::streambuf {
 public:
  LineByLine(std::vector<std::string> lines, const HeldUntilFlushed& out,
             const HeldUntilFlushed& err)
      : lines_(std::move(lines)), out_(out), err_(err) {}
  std::vector<std::pair<std::string, std::string>> seen;  ///< when each read came

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    seen.emplace_back(out_.shown, err_.shown);
    if (next_ == lines_.size()) return traits_type::eof();
    std::string& line = lines_[next_++];
    setg(line.data(), line.data(), line.data() + line.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  const HeldUntilFlushed& out_;
  const HeldUntilFlushed& err_;
};

// A program that writes one line and waits for its answer gets it before the batch waits for
// more, on both streams, and the batch reads no further than it has to.
TEST(RunBatch, AnswersBeforeItWaits) {
  const std::string worked(kWorked);
  const std::string message(
      "duelcalc: строка 2, знак 4: СИЛА своего бойца: чисел меньше 15\n"_text);
  HeldUntilFlushed held_out;
  HeldUntilFlushed held_err;
  std::ostream out(&held_out);
  std::ostream err(&held_err);
  LineByLine lines({worked + "\n", "v1/\n", worked.substr(0, 20), worked.substr(20) + "\n"},
                   held_out, held_err);
  std::istream in(&lines);
  EXPECT_EQ(RunBatch(in, out, err, BatchOutput::kPercent), kDataError);
  using Seen = std::pair<std::string, std::string>;
  EXPECT_EQ(lines.seen, (std::vector<Seen>{{"", ""},
                                           {"52\n", ""},
                                           {"52\n\n", message},
                                           {"52\n\n", message},
                                           {"52\n\n52\n", message}}));
}

/// Input that gives `text` and then cannot be read.
class Unreadable : public std::streambuf {
 public:
  explicit Unreadable(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("Is a directory"); }

 private:
  std::string text_;
};

TEST(RunBatch, EndsWhereInputCannotBeRead) {
  // The lines before are answered; the line cut short is not.
  Unreadable input(std::string(kWorked) + "\n" + std::string(kWorked));
  std::istream in(&input);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunBatch(in, out, err, BatchOutput::kPercent), 1);
  EXPECT_EQ(out.str(), "52\n");
  EXPECT_EQ(err.str(), kInputUnreadableNotice);
}

TEST(RunBatch, EndsWithStatusTwoWhenOutputFails) {
  std::string input = "v1/\n";
  for (int i = 0; i < 30'000; ++i) input += std::string(kWorked) + "\n";
  const std::string message(
      "duelcalc: строка 1, знак 4: СИЛА своего бойца: чисел меньше 15\n"_text);
  for (const bool reader_gone : {false, true}) {
    for (const auto failure : {LimitedOutput::kOnWrite, LimitedOutput::kOnFlush}) {
      for (const std::size_t accepted :
           {std::size_t{0}, std::size_t{50'000}, std::size_t{89'999}}) {
        SCOPED_TRACE(testing::Message() << "failure " << failure << ", accepted " << accepted
                                        << (reader_gone ? ", its reader gone" : ""));
        std::istringstream in(input);
        LimitedOutput limited(accepted, failure, reader_gone);
        std::ostream out(&limited);
        HeldUntilFlushed held_err;
        std::ostream err(&held_err);
        EXPECT_EQ(RunBatch(in, out, err, BatchOutput::kPercent), 2);
        // What was said of the lines before is said, but for a reader that has gone no more.
        EXPECT_EQ(held_err.shown, message + (reader_gone ? "" : std::string(kOutputFailedNotice)));
      }
    }
  }
}

// With the breakdown: one JSON object a valid line, the code of its setup last, and still an
// empty line for one that is not.
TEST(RunBatch, WritesOneJsonObjectALine) {
  const Ran run = Batch(std::string(kWorked) + "\n# a comment\nv1/\n" + std::string(kWorked),
                        BatchOutput::kJson);
  EXPECT_EQ(run.status, kDataError);
  std::istringstream lines(run.out);
  std::vector<std::string> each;
  for (std::string line; std::getline(lines, line);) each.push_back(line);
  ASSERT_EQ(each.size(), 3u);
  EXPECT_TRUE(each[0].starts_with("{\"probability\":52,")) << each[0];
  EXPECT_TRUE(each[0].ends_with("]},\"code\":\"" + std::string(kWorked) + "\"}")) << each[0];
  EXPECT_EQ(each[1], "");
  EXPECT_EQ(each[2], each[0]);
}

// With the best set: what each line gets, and the status of a batch of that line alone.
TEST(RunBatch, AnswersWithTheBestSet) {
  const std::string worked(kWorked);
  const std::string best =
      "v1/20,15,12,18,30,10,28,20,10,6,3,8,7,8,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11";
  struct Case {
    std::string input;
    BatchOutput output;
    std::string out;  ///< for JSON: its start, then its end after "..."
    std::string err;  ///< after "duelcalc: строка 1, "; empty for none
  };
  const auto kPercent = BatchOutput::kPercent;
  const auto kJson = BatchOutput::kJson;
  const Case cases[] = {
      {worked + "\n", kPercent, "56 " + best + "\n", ""},
      {"https://example.org/duelcalc.html#" + worked + "\r\n", kPercent, "56 " + best + "\n", ""},
      {best + "\n", kPercent, "56 " + best + "\n", ""},  // already on
      {"# " + worked + "\n", kPercent, "", ""},
      {"\n", kPercent, "", ""},
      {"v1/\n", kPercent, "\n", "знак 4: СИЛА своего бойца: чисел меньше 15"},
      {WorkedWith(21, "42") + "\n", kPercent, "\n",
       "знак 60: ОРУЖИЕ врага: такого номера нет в меню"},
      // The search would replace them, yet the line is no setup.
      {WorkedWith(8, "0") + "\n", kPercent, "\n",
       "знак 28: ШЛЕМ своего бойца: такого номера нет в меню"},
      {WorkedWith(6, "42") + "\n", kPercent, "\n",
       "знак 22: ОРУЖИЕ своего бойца: такого номера нет в меню"},
      // The JSON of the best set's setup alone.
      {worked + "\n", kJson, "{\"probability\":56,...]},\"code\":\"" + best + "\"}\n", ""},
      {"# " + worked + "\n", kJson, "", ""},
      {WorkedWith(8, "0") + "\n", kJson, "\n",
       "знак 28: ШЛЕМ своего бойца: такого номера нет в меню"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input + (c.output == kJson ? " as JSON" : ""));
    const Ran run = Batch(c.input, c.output, 0, BatchSetup::kBestSet);
    const std::size_t dots = c.out.find("...");
    if (dots == std::string::npos) {
      EXPECT_EQ(run.out, c.out);
    } else {
      EXPECT_TRUE(run.out.starts_with(c.out.substr(0, dots))) << run.out;
      EXPECT_TRUE(run.out.ends_with(c.out.substr(dots + 3))) << run.out;
      EXPECT_EQ(std::ranges::count(run.out, '\n'), 1) << run.out;
    }
    EXPECT_EQ(run.err, c.err.empty() ? "" : "duelcalc: строка 1, " + c.err + "\n");
    EXPECT_EQ(run.status, c.err.empty() ? 0 : kDataError);
  }
}

// The way up, the safest set and the owned items: each search takes only what the user owns, and
// the code it writes keeps the owned items with those taken off among them.
TEST(RunBatch, AnswersWithTheWayUpAndTheSafestSet) {
  const std::string worked(kWorked);
  const std::string enemy = "/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11";
  struct Case {
    BatchSetup which;
    int most_changes;
    std::string input;
    std::string out;
  };
  const Case cases[] = {
      {BatchSetup::kBestSet, 0, worked, "52 " + worked},
      {BatchSetup::kBestSet, 2, worked, "54 v1/20,15,12,18,30,10,17,20,9,6,3,8,7,9,10" + enemy},
      {BatchSetup::kBestSet, 4, worked, "54 v1/20,15,12,18,30,10,17,20,9,6,3,8,7,9,10" + enemy},
      {BatchSetup::kBestSet, 5, worked, "56 v1/20,15,12,18,30,10,28,20,10,6,3,8,7,8,10" + enemy},
      {BatchSetup::kSafestSet, 9, worked, "50 v1/20,15,12,18,30,10,28,20,10,6,3,7,7,8,10" + enemy},
      // Nothing owned but what is worn: nothing to change, the worst is the strongest answer's.
      {BatchSetup::kSafestSet, 9, worked + "/", "35 " + worked + "/17;10;9;2;3;8;7;9;10"},
      {BatchSetup::kBestSet, 9, worked + "/", "52 " + worked + "/17;10;9;2;3;8;7;9;10"},
      // Armour that alone changes nothing stays off; with a shield it goes on, and what they
      // take off stays owned.
      {BatchSetup::kBestSet, 9, worked + "/;20", "52 " + worked + "/17;10,20;9;2;3;8;7;9;10"},
      {BatchSetup::kBestSet, 9, worked + "/;20;;6",
       "54 v1/20,15,12,18,30,10,17,20,9,6,3,8,7,9,10" + enemy + "/17;10,20;9;2,6;3;8;7;9;10"},
      {BatchSetup::kAsGiven, 9, worked + "/;20", "52"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input + " " + std::to_string(c.most_changes));
    const Ran run = Batch(c.input + "\n", BatchOutput::kPercent, 0, c.which, c.most_changes);
    EXPECT_EQ(run.out, c.out + "\n");
    EXPECT_EQ(run.status, 0);
  }
  // A fault in the owned items, in the user's item field.
  const Ran fault = Batch(worked + "/1;2;x\n");
  EXPECT_EQ(fault.err,
            "duelcalc: строка 1, знак 87: ШЛЕМ в вещах своего бойца: на месте числа "
            "стоит другое\n");
  // A line longer than a batch keeps is no setup, where the kept part has no fault before its
  // end: in the field where it is cut.
  std::string repeated = worked + "/1";
  while (repeated.size() <= kLongestPart) repeated += ",1";
  const Ran long_line = Batch(repeated + "\n");
  EXPECT_EQ(long_line.err, "duelcalc: строка 1, знак " + std::to_string(kLongestPart + 1) +
                               ": ОРУЖИЕ в вещах своего бойца: лишний знак\n");
}

// Over random setups, each line of the best set agrees with a batch of the code it gives: the
// percentage, and the JSON byte for byte. The code changes the user's items alone.
TEST(RunBatch, BestSetsReadBackAsTheirCodes) {
  std::mt19937 random(19);
  std::string input;
  std::vector<DuelSetup> setups;
  for (int i = 0; i < 60; ++i) {
    setups.push_back(RandomSetup(random));
    input += SetupCode(setups.back()) + "\n";
  }
  const Ran best = Batch(input, BatchOutput::kPercent, 0, BatchSetup::kBestSet);
  const Ran json = Batch(input, BatchOutput::kJson, 0, BatchSetup::kBestSet);
  ASSERT_EQ(best.status, 0) << best.err;
  ASSERT_EQ(json.status, 0) << json.err;
  std::istringstream best_lines(best.out);
  std::istringstream json_lines(json.out);
  std::string line;
  std::string object;
  for (const DuelSetup& setup : setups) {
    ASSERT_TRUE(std::getline(best_lines, line));
    ASSERT_TRUE(std::getline(json_lines, object));
    const std::size_t blank = line.find(' ');
    ASSERT_NE(blank, std::string::npos) << line;
    const std::string code = line.substr(blank + 1);
    SCOPED_TRACE(SetupCode(setup) + " -> " + code);
    EXPECT_EQ(Batch(code + "\n").out, line.substr(0, blank) + "\n");
    EXPECT_EQ(Batch(code + "\n", BatchOutput::kJson).out, object + "\n");
    const LinkReading reading = ReadSetupLink(code);
    ASSERT_EQ(reading.fault, LinkFault::kNone);
    DuelSetup changed = setup;
    changed.Y.equipment = reading.setup.Y.equipment;
    EXPECT_EQ(SetupCode(changed), code);
  }
  EXPECT_FALSE(std::getline(best_lines, line));
}

}  // namespace
}  // namespace duelcalc
