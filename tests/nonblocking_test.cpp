// The built program on a standard input or output that another process has set to non-blocking,
// with a slow process at the other end: the program waits for it as it would on a blocking one,
// and the run ends with its result.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "program_runs.h"
#include "terminal/exit_status.h"

namespace duelcalc {
namespace {

using std::chrono_literals::operator""ms;

constexpr Text kLastLine = " 2003 *****************************************\n"_text;

enum class Slow {
  kWriter,  ///< input is a non-blocking pipe whose writer sends a line at a time, with pauses
  kReader,  ///< output is a non-blocking pipe whose reader starts half a second late
};

struct Case {
  const char* name;
  Slow slow;
  std::string input;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class NonBlockingTest : public testing::TestWithParam<Case> {};

TEST_P(NonBlockingTest, WaitsForTheSlowPeerAndShowsTheResult) {
  const Case& c = GetParam();
  std::signal(SIGPIPE, SIG_IGN);  // a program that ended early shows as a failed write
  int to_program[2];
  int from_program[2];
  int errors[2];
  ASSERT_EQ(pipe2(to_program, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(from_program, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(errors, O_CLOEXEC), 0);
  // The flag belongs to the pipe end itself, which the program then shares.
  const int shared = c.slow == Slow::kWriter ? to_program[0] : from_program[1];
  ASSERT_EQ(fcntl(shared, F_SETFL, fcntl(shared, F_GETFL) | O_NONBLOCK), 0);

  const pid_t pid = Launch(to_program[0], from_program[1], errors[1]);
  close(to_program[0]);
  close(from_program[1]);
  close(errors[1]);

  // The test reads the dialogue on a thread of its own, so that its writes never wait for it.
  std::optional<std::string> dialogue;
  std::thread reader([&] {
    if (c.slow == Slow::kReader) std::this_thread::sleep_for(500ms);
    dialogue = ReadToEnd(from_program[0]);
  });
  std::istringstream lines(c.input);
  for (std::string line; std::getline(lines, line);) {
    line += '\n';
    if (write(to_program[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;
    if (c.slow == Slow::kWriter) std::this_thread::sleep_for(10ms);
  }
  close(to_program[1]);
  const std::optional<std::string> notice = ReadToEnd(errors[0]);
  reader.join();
  if (!notice || !dialogue) {
    ADD_FAILURE() << "the program did not end";
    kill(pid, SIGKILL);
  }
  close(from_program[0]);
  close(errors[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(ExitStatus::kResultShown));
  EXPECT_EQ(notice, "");
  ASSERT_TRUE(dialogue);
  EXPECT_TRUE(dialogue->ends_with(kLastLine));
}

INSTANTIATE_TEST_SUITE_P(
    Peers, NonBlockingTest,
    testing::Values(Case{"input_writer_slow", Slow::kWriter, TranscriptInput("worked_run")},
                    // The dialogue fills the pipe many times over before the reader starts.
                    Case{"output_reader_late", Slow::kReader, ManyPasses(200)}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duelcalc
