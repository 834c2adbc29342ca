// What another process or thread of this machine is doing, as the kernel says: a test waits for
// the state it needs, not for a time that a busy machine may overrun.
#ifndef DUELCALC_TESTS_TASK_STATE_H_
#define DUELCALC_TESTS_TASK_STATE_H_

#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace duelcalc {

/// The state of the process or thread `task` in /proc: 'S' while it sleeps until something
/// happens (a pipe it reads gets data, one it writes has room, a signal falls), 'Z' once it has
/// ended and is not yet waited for, 'R' while it runs; '?' if there is no such task.
inline char TaskState(pid_t task) {
  std::ifstream stat("/proc/" + std::to_string(task) + "/stat");
  std::string line;
  std::getline(stat, line);
  // "pid (name) state ...": the name may hold blanks and parentheses, but not its last one.
  const auto name_end = line.rfind(')');
  return name_end != std::string::npos && name_end + 2 < line.size() ? line[name_end + 2] : '?';
}

/// Asks `holds` every millisecond until it says yes; false if it still says no after 30 seconds.
template <typename Condition>
bool Eventually(Condition holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace duelcalc

#endif  // DUELCALC_TESTS_TASK_STATE_H_
