// The built program on a standard input or output that another process has set to non-blocking,
// with a slow process at the other end: the program waits for it as it would on a blocking one,
// and the run ends with its result.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "program_runs.h"
#include "task_state.h"
#include "terminal/exit_status.h"

namespace duelcalc {
namespace {

constexpr Text kLastLine = " 2003 *****************************************\n"_text;

// Each peer is slow in the one way that matters, whatever the machine's speed: it does nothing
// until the program has met the pipe between them empty or full, and has been told to try again.
// The program then sleeps, waiting for the peer (a read or write that failed would end the run):
// the test waits for that, not for a time.
enum class Slow {
  kWriter,  ///< input is a non-blocking pipe whose writer sends a line once the program waits
  kReader,  ///< output is a non-blocking pipe whose reader starts once the program waits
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
  int from_program[2];
  int errors[2];
  ASSERT_EQ(pipe2(from_program, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(errors, O_CLOEXEC), 0);
  // Before a slow reader, the whole input is there: the program can wait only for the output.
  int input = -1;
  int writer = -1;  // the test's end of the input pipe
  if (c.slow == Slow::kWriter) {
    int to_program[2];
    ASSERT_EQ(pipe2(to_program, O_CLOEXEC), 0);
    input = to_program[0];
    writer = to_program[1];
  } else {
    input = TempFile(c.input);
  }
  // The flag belongs to the pipe end itself, which the program then shares.
  const int shared = c.slow == Slow::kWriter ? input : from_program[1];
  ASSERT_EQ(fcntl(shared, F_SETFL, fcntl(shared, F_GETFL) | O_NONBLOCK), 0);

  const pid_t pid = Launch(input, from_program[1], errors[1]);
  close(input);
  close(errors[1]);
  // The output's far end stays open here until a slow reader knows that the pipe is full.
  int output_end = from_program[1];
  if (c.slow == Slow::kWriter) {
    close(output_end);
    output_end = -1;
  }
  const auto program_waits = [pid] {
    const char state = TaskState(pid);
    return state == 'S' || state == 'Z';  // or has ended, as it should not
  };

  // The test reads the dialogue on a thread of its own, so that its writes never wait for it.
  std::optional<std::string> dialogue;
  bool met_full = true;
  std::thread reader([&] {
    if (output_end >= 0) {
      met_full = Eventually([&] {
        pollfd room{output_end, POLLOUT, 0};
        return poll(&room, 1, 0) == 0 && program_waits();
      });
      close(output_end);
    }
    dialogue = ReadToEnd(from_program[0]);
  });
  bool met_empty = true;
  std::istringstream lines(writer >= 0 ? c.input : "");
  for (std::string line; met_empty && std::getline(lines, line);) {
    met_empty = Eventually([&] {
      int unread = -1;
      return ioctl(writer, FIONREAD, &unread) == 0 && unread == 0 && program_waits();
    });
    line += '\n';
    if (write(writer, line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;
  }
  if (writer >= 0) close(writer);
  const std::optional<std::string> notice = ReadToEnd(errors[0]);
  reader.join();
  EXPECT_TRUE(met_full) << "the program never met its output full";
  EXPECT_TRUE(met_empty) << "the program never waited for its input";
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
