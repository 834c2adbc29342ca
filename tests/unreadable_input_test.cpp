// The built program on a standard input that cannot be read at all: nothing will ever come from
// it, so the run ends at once with the notice that says so and status 1, never trying again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "program_runs.h"
#include "terminal/exit_status.h"

namespace duelcalc {
namespace {

TEST(UnreadableInput, EndsWithTheNoticeAndStatusOne) {
  struct Case {
    const char* name;
    const char* path;  ///< what standard input is, or nullptr for none at all
    std::vector<const char*> arguments;
  };
  const Case cases[] = {
      {"closed", nullptr, {}},
      {"a directory", "/", {}},
      {"closed, to the batch", nullptr, {"--batch"}},
      {"a directory, to the batch", "/", {"--batch"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int input = c.path != nullptr ? open(c.path, O_RDONLY | O_CLOEXEC) : -1;
    if (c.path != nullptr) {
      ASSERT_GE(input, 0);
    }
    int output[2];
    int errors[2];
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(errors, O_CLOEXEC), 0);
    const pid_t pid = Launch(input, output[1], errors[1], c.arguments);
    if (input >= 0) close(input);
    close(output[1]);
    close(errors[1]);

    // Both streams end when the program does; one that outlives the deadline has hung.
    const std::optional<std::string> dialogue = ReadToEnd(output[0]);
    const std::optional<std::string> notice = ReadToEnd(errors[0]);
    if (!dialogue || !notice) {
      ADD_FAILURE() << "the program did not end";
      kill(pid, SIGKILL);
    }
    close(output[0]);
    close(errors[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(ExitStatus::kInputEnded));
    EXPECT_EQ(notice, kInputUnreadableNotice);
    if (c.arguments.empty()) {
      // The first question, and the line end of a run cut short.
      EXPECT_TRUE(dialogue.value_or("").ends_with("\tСИЛА: \n"_text));
    } else {
      EXPECT_EQ(dialogue, "");
    }
  }
}

}  // namespace
}  // namespace duelcalc
