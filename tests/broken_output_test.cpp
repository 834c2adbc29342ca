// The built program on an output that cannot take the dialogue: it must end at once and exit with
// status 2, never crash, hang or claim success. It says so on standard error, unless the output's
// reader has gone, as `head -1` goes when it has its line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "program_runs.h"
#include "terminal/exit_status.h"

namespace duelcalc {
namespace {

enum class Output {
  kClosed,        ///< standard output is not open at all
  kFull,          ///< standard output is /dev/full
  kReaderLeaves,  ///< a pipe of one page whose reader takes 100 bytes and goes
  kReaderGone,    ///< a pipe whose reader went before the program started
};

struct Case {
  const char* name;
  Output output;
  std::string input;
  /// Input is a pipe that stays open and silent, as a terminal nobody types at.
  bool input_stays_open = false;
  std::vector<const char*> arguments = {};
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class BrokenOutputTest : public testing::TestWithParam<Case> {};

/// How many bytes the program writes for the case when its output takes them all.
std::size_t WholeOutput(const Case& c) {
  const int input = TempFile(c.input);
  const int output = TempFile("");
  const int errors = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t pid = Launch(input, output, errors, c.arguments);
  close(input);
  close(errors);
  waitpid(pid, nullptr, 0);
  struct stat written {};
  fstat(output, &written);
  close(output);
  return static_cast<std::size_t>(written.st_size);
}

TEST_P(BrokenOutputTest, EndsWithANoticeAndStatusTwo) {
  const Case& c = GetParam();
  int input = -1;
  int silent = -1;  // the test's end of an input pipe that never says anything
  if (c.input_stays_open) {
    int pipe_ends[2];
    ASSERT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
    input = pipe_ends[0];
    silent = pipe_ends[1];
  } else {
    input = TempFile(c.input);
  }
  int errors[2];
  ASSERT_EQ(pipe2(errors, O_CLOEXEC), 0);
  int output = -1;  // the program's standard output
  int reader = -1;  // the test's end of an output pipe
  if (c.output == Output::kFull) output = open("/dev/full", O_WRONLY | O_CLOEXEC);
  constexpr std::size_t kTaken = 100;  // what a reader that leaves early reads first
  if (c.output == Output::kReaderLeaves || c.output == Output::kReaderGone) {
    int pipe_ends[2];
    ASSERT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
    reader = pipe_ends[0];
    output = pipe_ends[1];
  }
  if (c.output == Output::kReaderLeaves) {
    // The pipe holds one page, the least it can. Until the reader goes, the program can have
    // written at most what it took and what the pipe holds: an output longer than that has a
    // write left after the reader has gone, which fails, however fast either side runs. With a
    // pipe of the usual 64 KiB, an output that fits would end before the reader goes, or not.
    const long page = sysconf(_SC_PAGESIZE);
    ASSERT_EQ(fcntl(reader, F_SETPIPE_SZ, page), page);
    ASSERT_GT(WholeOutput(c), static_cast<std::size_t>(page) + kTaken)
        << "the whole output fits in the pipe before its reader goes";
  }
  if (c.output == Output::kReaderGone) {
    close(reader);
    reader = -1;
  }

  const pid_t pid = Launch(input, output, errors[1], c.arguments);
  close(input);
  close(errors[1]);
  if (output >= 0) close(output);

  if (reader >= 0) {
    char block[kTaken];
    std::size_t taken = 0;
    for (ssize_t got = 1; taken < sizeof block && got > 0; taken += static_cast<std::size_t>(got)) {
      got = read(reader, block + taken, sizeof block - taken);
      if (got < 0) got = 0;
    }
    EXPECT_EQ(taken, sizeof block);
    close(reader);
  }

  // Standard error ends when the program does; one that outlives the deadline has hung.
  const std::optional<std::string> notice = ReadToEnd(errors[0]);
  if (!notice) {
    ADD_FAILURE() << "the program did not end";
    kill(pid, SIGKILL);
  }
  close(errors[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  if (silent >= 0) close(silent);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(ExitStatus::kOutputFailed));
  const bool reader_gone = c.output == Output::kReaderLeaves || c.output == Output::kReaderGone;
  EXPECT_EQ(notice, reader_gone ? "" : kOutputFailedNotice);
}

std::string WorkedRun() {
  return TranscriptInput("worked_run");
}

/// Setups for the batch, whose answers fill a pipe many times over.
std::string Setups() {
  std::string setups;
  for (int i = 0; i < 100'000; ++i) {
    setups += "v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11\n";
  }
  return setups;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, BrokenOutputTest,
    testing::Values(
        Case{"closed", Output::kClosed, WorkedRun()},
        Case{"closed_and_no_input", Output::kClosed, ""}, Case{"full", Output::kFull, WorkedRun()},
        // The banner fails as the program waits for the first answer, which never
        // comes: the failure, not the end of input, is what it reports.
        Case{"full_and_no_input", Output::kFull, ""},
        // Nothing to read and nobody to write to: waiting for input would be forever.
        Case{"full_and_input_silent", Output::kFull, "", true},
        Case{"reader_leaves_early", Output::kReaderLeaves, ManyPasses(200)},
        Case{"reader_gone_before_start", Output::kReaderGone, WorkedRun()},
        Case{"batch_full", Output::kFull, Setups(), false, {"--batch"}},
        Case{"batch_reader_leaves_early", Output::kReaderLeaves, Setups(), false, {"--batch"}},
        Case{"batch_reader_gone_before_start", Output::kReaderGone, Setups(), false, {"--batch"}},
        Case{"explain_full", Output::kFull, WorkedRun(), false, {"--explain"}},
        Case{"explain_reader_leaves_early",
             Output::kReaderLeaves,
             WorkedRun(),
             false,
             {"--explain"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duelcalc
