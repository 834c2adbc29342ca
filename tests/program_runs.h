// Runs of the built program on descriptors a test prepares: its input, and what it reads back.
#ifndef DUELCALC_TESTS_PROGRAM_RUNS_H_
#define DUELCALC_TESTS_PROGRAM_RUNS_H_

#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "transcript_files.h"

namespace duelcalc {

/// The attribute entry, `passes` passes that are rejected only at the enemy's armour, and a
/// valid pass: the dialogue runs to about 4.4 KB a pass, far more than a pipe holds.
inline std::string ManyPasses(int passes) {
  std::istringstream late(TranscriptInput("late_rejection"));
  std::string attributes, rejected, valid, line;
  // Its 12 attribute lines, 18 lines of the rejected pass and 18 of the valid one.
  for (int i = 0; std::getline(late, line); ++i) {
    (i < 12 ? attributes : i < 30 ? rejected : valid) += line + "\n";
  }
  std::string input = attributes;
  for (int i = 0; i < passes; ++i) input += rejected;
  return input + valid;
}

/// A file that holds `content`, open for reading from its start; gone once it is closed.
inline int TempFile(const std::string& content) {
  std::string path = testing::TempDir() + "duelcalc_run_XXXXXX";
  const int fd = mkstemp(path.data());
  EXPECT_GE(fd, 0);
  unlink(path.c_str());
  EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
  lseek(fd, 0, SEEK_SET);
  return fd;
}

/// Starts the program, with `arguments` if any, with these as its standard input, output and
/// error; an input or output of -1 is not open at all. Only the three standard descriptors survive
/// exec: open the others close-on-exec. The program's notices follow the locale: it gets one whose
/// words are in Windows-1251.
inline pid_t Launch(int input, int output, int errors,
                    const std::vector<const char*>& arguments = {}) {
  std::vector<const char*> argv = {DUELCALC_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  argv.push_back(nullptr);
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  setenv("LANG", "C", 1);
  const pid_t pid = fork();
  if (pid == 0) {
    if (input >= 0) {
      dup2(input, 0);
    } else {
      close(0);
    }
    if (output >= 0) {
      dup2(output, 1);
    } else {
      close(1);
    }
    dup2(errors, 2);
    execv(DUELCALC_BINARY, const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  return pid;
}

/// Everything `fd` delivers until its end, or nothing if that takes over 30 seconds: the program
/// writing to it has hung.
inline std::optional<std::string> ReadToEnd(int fd) {
  std::string content;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
      return std::nullopt;
    }
    char block[4096];
    const ssize_t got = read(fd, block, sizeof block);
    if (got <= 0) return content;
    content.append(block, static_cast<std::size_t>(got));
  }
}

}  // namespace duelcalc

#endif  // DUELCALC_TESTS_PROGRAM_RUNS_H_
