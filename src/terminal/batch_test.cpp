#include "terminal/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ios>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/duel.h"
#include "limited_output.h"
#include "presentation/setup_link.h"
#include "setup_runs.h"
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
          std::size_t piece = 0) {
  std::istringstream whole(input);
  Trickle trickle(input, piece);
  std::istream in(piece == 0 ? static_cast<std::streambuf*>(whole.rdbuf()) : &trickle);
  std::ostringstream out;
  std::ostringstream err_utf8;
  Utf8Output converter(*err_utf8.rdbuf());
  std::ostream err(&converter);
  const int status = RunBatch(in, out, err, output);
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
  struct Case {
    std::string input;
    std::string out;
    std::string err;  ///< after "duelcalc: строка 1: "; empty for none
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

      // Comments.
      {"\n", "", ""},
      {"   \t \n", "", ""},
      {"  \r\n", "", ""},
      {"#\n", "", ""},
      {"#\r\n", "", ""},
      {"# " + worked + "\n", "", ""},
      {"#\tthe worked run\n", "", ""},
      {Repeat(" ", 100'000) + "\n", "", ""},

      // Each fault.
      {"v2/1\n", "\n", "нет начала «v1/»"},
      {"#\r\r\n", "\n", "нет начала «v1/»"},
      {" " + worked + "\n", "\n", "нет начала «v1/»"},
      {Repeat(" ", 100'000) + "x\n", "\n", "нет начала «v1/»"},
      {Repeat("a", 1'000'000), "\n", "нет начала «v1/»"},
      {WorkedWith(1, "x5") + "\n", "\n", "ЛОВКОСТЬ своего бойца: на месте числа стоит другое"},
      {WorkedWith(0, "+20") + "\n", "\n", "СИЛА своего бойца: на месте числа стоит другое"},
      {WorkedWith(0, "020") + "\n", "\n", "СИЛА своего бойца: число начинается с лишнего нуля"},
      {WorkedWith(23, "-0") + "\n", "\n", "ШЛЕМ врага: такого номера нет в меню"},
      {WorkedWith(3, "32768") + "\n", "\n",
       "ВЫНОСЛИВОСТЬ своего бойца: число вне пределов от -32768 до 32767"},
      {WorkedWith(3, "1" + Repeat("0", 1'000'000)) + "\n", "\n",
       "ВЫНОСЛИВОСТЬ своего бойца: число вне пределов от -32768 до 32767"},
      {WorkedWith(21, "42") + "\n", "\n", "ОРУЖИЕ врага: такого номера нет в меню"},
      {WorkedWith(8, "0") + "\n", "\n", "ШЛЕМ своего бойца: такого номера нет в меню"},
      {"v1/1,2,3\n", "\n", "ВЫНОСЛИВОСТЬ своего бойца: чисел меньше 15"},
      {worked.substr(0, worked.find('/', 3)) + "\n", "\n", "СИЛА врага: чисел меньше 15"},
      {worked + ",1\n", "\n", "СЕРЬГИ врага: чисел больше 15"},
      {worked + Repeat(",1", 1'000'000) + "\n", "\n", "СЕРЬГИ врага: чисел больше 15"},
      {worked + ",\n", "\n", "СЕРЬГИ врага: чисел больше 15"},
      {worked + " \n", "\n", "СЕРЬГИ врага: лишний знак"},
      {worked + "\r\r\n", "\n", "СЕРЬГИ врага: лишний знак"},
      {"#" + worked + "#" + worked + "\n", "\n", "СЕРЬГИ врага: лишний знак"},
      // A stray character before a number is its field's.
      {WorkedWith(5, "10 ") + "\n", "\n", "ОРУЖИЕ своего бойца: лишний знак"},
  };
  for (const Case& c : cases) {
    for (const std::size_t piece : {0, 1, 3}) {
      if (piece != 0 && c.input.size() > 10'000) continue;
      SCOPED_TRACE(c.input.substr(0, 120) + " in pieces of " + std::to_string(piece));
      const Ran run = Batch(c.input, BatchOutput::kPercent, piece);
      EXPECT_EQ(run.out, c.out);
      EXPECT_EQ(run.err, c.err.empty() ? "" : "duelcalc: строка 1: " + c.err + "\n");
      EXPECT_EQ(run.status, c.err.empty() ? 0 : kDataError);
    }
  }
}

// The lines keep their order and their numbers, comments counted; a line that is no setup
// stops nothing.
TEST(RunBatch, KeepsInStepWithItsInput) {
  const std::string worked(kWorked);
  const std::string equal = "v1/1,1,1,1,1,1,0,0,9,7,4,6,5,10,11/1,1,1,1,1,1,0,0,9,7,4,6,5,10,11";
  const Ran run = Batch("# setups\n" + worked + "\n\nv1/\n" + equal + "\r\n" + WorkedWith(6, "99") +
                        "\n" + worked);
  EXPECT_EQ(run.out, "52\n\n50\n\n52\n");
  EXPECT_EQ(run.err,
            "duelcalc: строка 4: СИЛА своего бойца: чисел меньше 15\n"
            "duelcalc: строка 6: ОРУЖИЕ своего бойца: такого номера нет в меню\n");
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

/// Gives its lines one read at a time, and notes at each read what had been written before it.
class LineByLine : public std::streambuf {
 public:
  LineByLine(std::vector<std::string> lines, const std::ostringstream& written)
      : lines_(std::move(lines)), written_(written) {}
  std::vector<std::string> seen;  ///< what was written when each read came

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    seen.push_back(written_.str());
    if (next_ == lines_.size()) return traits_type::eof();
    std::string& line = lines_[next_++];
    setg(line.data(), line.data(), line.data() + line.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  const std::ostringstream& written_;
};

// A program that writes one line and waits for its answer gets it before the batch waits for
// more, and the batch reads no further than it has to.
TEST(RunBatch, AnswersBeforeItWaits) {
  const std::string worked(kWorked);
  std::ostringstream out;
  std::ostringstream err;
  LineByLine lines({worked + "\n", "v1/\n", worked.substr(0, 20), worked.substr(20) + "\n"}, out);
  std::istream in(&lines);
  EXPECT_EQ(RunBatch(in, out, err, BatchOutput::kPercent), kDataError);
  EXPECT_EQ(lines.seen, (std::vector<std::string>{"", "52\n", "52\n\n", "52\n\n", "52\n\n52\n"}));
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
  EXPECT_EQ(err.str(), kInputEndedNotice);
}

TEST(RunBatch, EndsWithStatusTwoWhenOutputFails) {
  std::string input;
  for (int i = 0; i < 30'000; ++i) input += std::string(kWorked) + "\n";
  for (const auto failure : {LimitedOutput::kOnWrite, LimitedOutput::kOnFlush}) {
    for (const std::size_t accepted : {std::size_t{0}, std::size_t{50'000}, std::size_t{89'999}}) {
      SCOPED_TRACE(testing::Message() << "failure " << failure << ", accepted " << accepted);
      std::istringstream in(input);
      LimitedOutput limited(accepted, failure);
      std::ostream out(&limited);
      std::ostringstream err;
      EXPECT_EQ(RunBatch(in, out, err, BatchOutput::kPercent), 2);
      EXPECT_EQ(err.str(), kOutputFailedNotice);
    }
  }
}

// With the breakdown: one JSON object a valid line, and still an empty line for one that is not.
TEST(RunBatch, WritesOneJsonObjectALine) {
  const Ran run = Batch(std::string(kWorked) + "\n# a comment\nv1/\n" + std::string(kWorked),
                        BatchOutput::kJson);
  EXPECT_EQ(run.status, kDataError);
  std::istringstream lines(run.out);
  std::vector<std::string> each;
  for (std::string line; std::getline(lines, line);) each.push_back(line);
  ASSERT_EQ(each.size(), 3u);
  EXPECT_TRUE(each[0].starts_with("{\"probability\":52,")) << each[0];
  EXPECT_TRUE(each[0].ends_with("}")) << each[0];
  EXPECT_EQ(each[1], "");
  EXPECT_EQ(each[2], each[0]);
}

}  // namespace
}  // namespace duelcalc
