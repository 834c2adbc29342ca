#include "dialogue/console.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "limited_output.h"

namespace duelcalc {
namespace {

const std::string kNotANumber{"$ЭТО НЕ ЧИСЛО!!! ПОПРОБУЙ ЕЩЕ РАЗ!!!$\n"_text};

struct ReadCase {
  const char* input;
  std::vector<int> numbers;  ///< what successive reads deliver before input ends
  int complaints;            ///< how many times the reads say "not a number"
};

TEST(ReadNumber, ReadsNumbersAsTyped) {
  const ReadCase cases[] = {
      {"7", {7}, 0},
      {"+7", {7}, 0},
      {"-7", {-7}, 0},
      {"010", {8}, 0},
      {"0777", {511}, 0},
      {"00 007 0010", {0, 7, 8}, 0},  // octal from a first digit of 0 too
      {"0x10", {16}, 0},
      {"0XfF", {255}, 0},
      {"-0x10", {-16}, 0},
      {"0", {0}, 0},
      {"-0", {0}, 0},
      {"08", {0, 8}, 0},  // the 8 is left for the next read
      {"0x7fff", {32767}, 0},

      // Leading zeros in every base: after 0x a 0 is a hexadecimal digit, after a 0 an octal one.
      {"0x0F", {15}, 0},
      {"0X000f", {15}, 0},
      {"-0x0F", {-15}, 0},
      {"+0x0f", {15}, 0},
      {"0x0 0x00", {0, 0}, 0},
      {"00017", {15}, 0},
      {"-00017", {-15}, 0},
      {"0x0001ffff", {-1}, 0},
      {"000177777", {-1}, 0},
      {"0x0g\n5", {0, 5}, 1},

      // Kept modulo 65536 as a signed 16-bit number, however many digits come.
      {"32767", {32767}, 0},
      {"32768", {-32768}, 0},
      {"-32768", {-32768}, 0},
      {"-32769", {32767}, 0},
      {"40000", {-25536}, 0},
      {"65535", {-1}, 0},
      {"65536", {0}, 0},
      {"65537", {1}, 0},
      {"99999999999999999999", {-1}, 0},
      {"0x123456789abcdef", {-12817}, 0},

      // White space of every kind separates numbers; several may share a line.
      {"  2 15\n", {2, 15}, 0},
      {"\t3\r\n4\r\n", {3, 4}, 0},
      {"\v\f5", {5}, 0},
      {"", {}, 0},
      {" \n\r\n", {}, 0},

      // No number: the rest of the line goes, and the same value is read again.
      {"abc 5\n6", {6}, 1},
      {"12abc\n3", {12, 3}, 1},
      {"- 5\n7", {7}, 1},
      {"+\n", {}, 1},
      {"-", {}, 1},
      {"7 +", {7}, 1},
      {"0x\n5", {0, 5}, 1},
      {"0xg 4\n5", {0, 5}, 1},
      {"x\ny\n9", {9}, 2},
      {"\xd1\xc8\xcb\xc0 1\n2", {2}, 1},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.input)));
    std::istringstream in(c.input);
    std::ostringstream out;
    Console console(in, out);
    std::vector<int> numbers;
    std::int16_t value = 0;
    while (console.ReadNumber(value)) numbers.push_back(value);
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(console.stop(), Stop::kInputEnded);
    std::string expected;
    for (int i = 0; i < c.complaints; ++i) expected += kNotANumber;
    EXPECT_EQ(out.str(), expected);
  }
}

TEST(ReadNumber, KeepsTheTargetWhenInputEnds) {
  std::istringstream in("+");
  std::ostringstream out;
  Console console(in, out);
  std::int16_t value = 42;
  EXPECT_FALSE(console.ReadNumber(value));
  EXPECT_EQ(value, 42);
}

TEST(ReadNumber, NulBytesAreNoNumber) {
  std::istringstream in(std::string("\0\0 3\n4", 6));
  std::ostringstream out;
  Console console(in, out);
  std::int16_t value = 0;
  ASSERT_TRUE(console.ReadNumber(value));
  EXPECT_EQ(value, 4);
  EXPECT_EQ(out.str(), kNotANumber);
}

// Input that records, each time it must fetch more, whether the output was all sent by then.
class WatchingInput : public std::streambuf {
 public:
  WatchingInput(std::vector<std::string> chunks, const std::stringbuf& sent,
                const std::string& queued)
      : chunks_(std::move(chunks)), sent_(sent), queued_(queued) {}

  std::vector<bool> all_sent_at_each_wait;

 protected:
  int_type underflow() override {
    if (next_ == chunks_.size()) return traits_type::eof();
    all_sent_at_each_wait.push_back(sent_.str() == queued_);
    std::string& chunk = chunks_[next_++];
    setg(chunk.data(), chunk.data(), chunk.data() + chunk.size());
    return traits_type::to_int_type(chunk[0]);
  }

 private:
  std::vector<std::string> chunks_;
  std::size_t next_ = 0;
  const std::stringbuf& sent_;
  const std::string& queued_;
};

// Output that keeps what it is given until it is flushed.
class HoldingOutput : public std::streambuf {
 public:
  std::stringbuf sent;
  std::string queued_total;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    held_.append(s, static_cast<std::size_t>(n));
    queued_total.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    sent.sputn(held_.data(), static_cast<std::streamsize>(held_.size()));
    held_.clear();
    return 0;
  }

 private:
  std::string held_;
};

TEST(ReadNumber, SendsAllOutputBeforeItWaitsForInput) {
  HoldingOutput output;
  // Each chunk arrives only when asked for; "1" ends mid-number, so the reader waits inside it.
  WatchingInput input({"2 3\n", "1", "5\n"}, output.sent, output.queued_total);
  std::istream in(&input);
  std::ostream out(&output);
  Console console(in, out);
  std::int16_t value = 0;
  for (const char* prompt : {"first: ", "second: ", "third: "}) {
    console.Write(prompt);
    ASSERT_TRUE(console.ReadNumber(value));
  }
  EXPECT_EQ(value, 15);
  EXPECT_EQ(input.all_sent_at_each_wait, (std::vector<bool>{true, true, true}));
}

TEST(ReadNumber, StopsOnceOutputFails) {
  struct Case {
    const char* input;
    std::size_t accepted;
    LimitedOutput::Failure failure;
  };
  // Whatever input remains, a failed output is the reason the reads stop: also when the failure
  // shows only as the console sends its output at the end of input.
  const Case cases[] = {
      {"1 2 3", 0, LimitedOutput::kOnWrite}, {"", 0, LimitedOutput::kOnWrite},
      {"x\n", 40, LimitedOutput::kOnWrite},  {"1 2 3", 0, LimitedOutput::kOnFlush},
      {"", 0, LimitedOutput::kOnFlush},      {"x\n", 40, LimitedOutput::kOnFlush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.input << " " << c.accepted << " " << c.failure);
    LimitedOutput failing(c.accepted, c.failure);
    std::istringstream in(c.input);
    std::ostream out(&failing);
    Console console(in, out);
    console.Write("prompt");
    std::int16_t value = 0;
    while (console.ReadNumber(value)) {
    }
    EXPECT_EQ(console.stop(), Stop::kOutputFailed);
    EXPECT_FALSE(console.Flush());
  }
}

TEST(AskMenu, WritesTheMenuAndAnEmptyLineAfterTheAnswer) {
  std::istringstream in("2\n");
  std::ostringstream out;
  Console console(in, out);
  std::int16_t answer = 0;
  ASSERT_TRUE(AskMenu(console, "HEADER:\n", "1-\tA.\n2-\tB.\n\n", answer));
  EXPECT_EQ(answer, 2);
  ASSERT_TRUE(console.Flush());
  EXPECT_EQ(out.str(), "HEADER:\n1-\tA.\n2-\tB.\n\n\n");
}

}  // namespace
}  // namespace duelcalc
