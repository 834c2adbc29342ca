// The built program on pipes: every prompt must be on the screen before the answer is typed, and
// every answer of the batch, on either stream, before the next line is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "program_runs.h"
#include "text/text.h"

namespace duelcalc {
namespace {

// One run of the program, with a pipe on each standard stream. It owns its ends of the pipes and
// the child process, which either Finish() or the destructor waits for.
class Program {
 public:
  /// Starts the program with `arguments`; its notices in Windows-1251, as the dialogue's texts.
  explicit Program(const std::vector<const char*>& arguments = {}) {
    // Close-on-exec keeps the test's ends out of the program: if it held the write end of its own
    // input, closing `input_` would never bring it the end of input.
    int to_child[2];
    int from_child[2];
    int errors[2];
    EXPECT_EQ(pipe2(to_child, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(from_child, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(errors, O_CLOEXEC), 0);
    pid_ = Launch(to_child[0], from_child[1], errors[1], arguments);
    // The program's ends must be closed here too: while this process held a write end, reading the
    // output would never reach its end.
    close(to_child[0]);
    close(from_child[1]);
    close(errors[1]);
    input_ = to_child[1];
    out_.fd = from_child[0];
    err_.fd = errors[0];
  }

  // Also serves a test that stopped early: closing the input lets a program that still reads come
  // to its end, so the wait comes last.
  ~Program() {
    if (input_ >= 0) close(input_);
    close(out_.fd);
    close(err_.fd);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  /// Waits until the output so far ends with `prompt`, while nothing is typed. Gives up after
  /// ten seconds or when the output ends.
  bool AwaitPrompt(Text prompt) { return Await(out_, prompt); }
  /// The same for standard error.
  bool AwaitMessage(Text message) { return Await(err_, message); }

  void Type(const std::string& line) {
    ASSERT_EQ(write(input_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
  }

  // Ends the input and returns the exit status, or -1 if a signal ended the program.
  int Finish() {
    close(input_);
    input_ = -1;
    // Waiting for a text that does not come reads the output to its end, or until ten seconds
    // pass, so a full pipe does not hold up the program's exit.
    while (AwaitPrompt("\x01 never printed")) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    // Tells the destructor that the process has been waited for.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string& seen() const { return out_.seen; }
  const std::string& said() const { return err_.seen; }

 private:
  struct Stream {
    int fd = -1;
    // Everything read since the start, not just since the last wait.
    std::string seen;
  };

  static bool Await(Stream& stream, Text end) {
    // Fixed once for the whole wait, so output that trickles in does not extend it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Tested before reading, so text that came with an earlier block counts without another read.
    while (!stream.seen.ends_with(end)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd ready{stream.fd, POLLIN, 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      char block[4096];
      const ssize_t got = read(stream.fd, block, sizeof block);
      // A closed pipe also wakes poll(); read() then gives 0, the end of the output.
      if (got <= 0) return false;
      stream.seen.append(block, static_cast<std::size_t>(got));
    }
    return true;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  Stream out_;
  Stream err_;
};

TEST(Interactive, EveryPromptArrivesBeforeItsAnswer) {
  struct Step {
    Text prompt;  ///< the end of what must be on the screen
    const char* answer;
  };
  // The enemy's СИЛА is awaited with its heading, which tells it from the user's.
  const Step steps[] = {
      {"\tСИЛА: "_text, "20\n"},
      {"\tЛОВКОСТЬ: "_text, "15\n"},
      {"\tИНТУИЦИЯ: "_text, "12\n"},
      {"\tВЫНОСЛИВОСТЬ: "_text, "18\n"},
      {"\tПОБЕДЫ: "_text, "30\n"},
      {"\tПОРАЖЕНИЯ: "_text, "10\n"},
      {"ХАРАКТЕРИСТИКИ:\n\tСИЛА: "_text, "15\n"},
      {"\tЛОВКОСТЬ: "_text, "15\n"},
      {"\tИНТУИЦИЯ: "_text, "14\n"},
      {"\tВЫНОСЛИВОСТЬ: "_text, "18\n"},
      {"\tПОБЕДЫ: "_text, "12\n"},
      {"\tПОРАЖЕНИЯ: "_text, "8\n"},
      {"5-\tБЕЗ ОРУЖИЯ.\n\n"_text, "2\n"},
      {"20-\tМЕЧ СОПРОТИВЛЕНИЯ.\n\n"_text, "17\n"},
      {"5-\tБЕЗ ОРУЖИЯ.\n\n"_text, "4\n"},
      {"41-\tДЕМОНИЧЕСКИЙ ТОПОР.\n\n"_text, "36\n"},
      {"3-\tБЕЗ БРОНИ.\n\n"_text, "1\n"},
      {"12-\tРУБАШКА ТОРГОВЦА.\n\n"_text, "10\n"},
      {"3-\tБЕЗ БРОНИ.\n\n"_text, "2\n"},
      {"20-\tБРОНЯ ТИТАНОВ.\n\n"_text, "20\n"},
      {"12-\tБЕЗ ШЛЕМА.\n\n"_text, "9\n"},
      {"12-\tБЕЗ ШЛЕМА.\n\n"_text, "11\n"},
      {"7-\tБЕЗ ЩИТА.\n\n"_text, "2\n"},
      {"7-\tБЕЗ ЩИТА.\n\n"_text, "7\n"},
      {"4-\tБЕЗ САПОГ.\n\n"_text, "3\n"},
      {"4-\tБЕЗ САПОГ.\n\n"_text, "4\n"},
      {"10-\tБЕЗ ПЕРЧАТОК.\n\n"_text, "8\n"},
      {"10-\tБЕЗ ПЕРЧАТОК.\n\n"_text, "6\n"},
      {"8-\tБЕЗ КОЛЬЦА.\n\n"_text, "7\n"},
      {"8-\tБЕЗ КОЛЬЦА.\n\n"_text, "5\n"},
      {"10-\tБЕЗ АМУЛЕТА.\n\n"_text, "9\n"},
      {"10-\tБЕЗ АМУЛЕТА.\n\n"_text, "10\n"},
      {"11-\tБЕЗ СЕРЕЖЕК.\n\n"_text, "10\n"},
      {"11-\tБЕЗ СЕРЕЖЕК.\n\n"_text, "11\n"},
  };
  Program program;
  for (const Step& step : steps) {
    ASSERT_TRUE(program.AwaitPrompt(step.prompt)) << "waited in vain after: " << program.seen();
    program.Type(step.answer);
  }
  // Finish() has to come before the search: it reads the rest of the output, where the result
  // stands, into seen().
  EXPECT_EQ(program.Finish(), 0);
  EXPECT_NE(program.seen().find("52%.\n"), std::string::npos);
}

TEST(Interactive, TheBatchAnswersEachLineOnBothStreamsBeforeTheNext) {
  const std::string worked =
      "v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11";
  Program program({"--batch"});
  program.Type(worked + "\n");
  ASSERT_TRUE(program.AwaitPrompt("52\n")) << program.seen();
  program.Type("v1/\n");
  // A refused line is answered by an empty one. The wait names the 52 before it as well, since a
  // bare line end would match what the first answer left. "v1/" has 3 characters, so the message
  // points at character 4, just past its end.
  ASSERT_TRUE(program.AwaitPrompt("52\n\n")) << program.seen();
  ASSERT_TRUE(
      program.AwaitMessage("duelcalc: строка 2, знак 4: СИЛА своего бойца: чисел меньше 15\n"_text))
      << program.said();
  program.Type(worked + "\n");
  ASSERT_TRUE(program.AwaitPrompt("52\n\n52\n")) << program.seen();
  // The good line after the refused one does not bring the status back to 0.
  EXPECT_EQ(program.Finish(), 65);
}

TEST(Interactive, EmptyInputEndsTheRunWithStatusOne) {
  Program program;
  // Nothing has been typed, so the first prompt meets the end of input, and the line end after it
  // is what the program adds on stopping.
  EXPECT_EQ(program.Finish(), 1);
  EXPECT_TRUE(program.seen().ends_with("\tСИЛА: \n"_text));
}

}  // namespace
}  // namespace duelcalc
