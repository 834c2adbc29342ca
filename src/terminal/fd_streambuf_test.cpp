#include "terminal/fd_streambuf.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <ios>
#include <string>
#include <thread>

#include "task_state.h"

namespace duelcalc {
namespace {

std::atomic<int> signals_caught{0};

void CountSignal(int /*signal*/) {
  signals_caught.fetch_add(1, std::memory_order_relaxed);
}

/// A pipe, and a timer signal every 5 ms whose handler is installed without SA_RESTART: a read or
/// write that waits on the pipe meanwhile fails with EINTR, as it would for a program whose
/// parent or a library it loads handles a signal that way. With the parameter true, the stream's
/// end of the pipe is non-blocking, as another process may set it: the stream then waits in
/// poll(), which a signal breaks off with EINTR whatever the handler's flags.
class InterruptedPipe : public testing::TestWithParam<bool> {
 protected:
  InterruptedPipe() {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    read_end_ = ends[0];
    write_end_ = ends[1];
    struct sigaction action = {};
    action.sa_handler = CountSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    signals_caught = 0;
    const itimerval every = {{0, 5000}, {0, 5000}};
    setitimer(ITIMER_REAL, &every, nullptr);
  }

  ~InterruptedPipe() override {
    const itimerval off = {};
    setitimer(ITIMER_REAL, &off, nullptr);
    signal(SIGALRM, SIG_IGN);  // one still on its way must not end the test program
    EXPECT_GT(signals_caught, 0) << "no signal fell while the stream waited";
    for (const int end : {read_end_, write_end_}) {
      if (end >= 0) close(end);
    }
  }

  /// Runs `peer` on a thread that the timer signal never falls on, so that it falls on the
  /// stream under test, which waits for this peer.
  static std::thread Peer(std::function<void()> peer) {
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, &alarm, &mask);
    std::thread thread(std::move(peer));
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    return thread;
  }

  /// Returns once the stream's thread `task` has slept waiting on the pipe, been woken by a
  /// signal, and gone back to waiting: until then its peer does nothing, so that only a signal
  /// can wake it. False if that never happens.
  static bool SleptThroughASignal(pid_t task) {
    int before = 0;
    return Eventually([&] {
             before = signals_caught;
             return TaskState(task) == 'S' && signals_caught == before;
           }) &&
           Eventually([&] { return signals_caught > before && TaskState(task) == 'S'; });
  }

  void CloseEnd(int& end) {
    close(end);
    end = -1;
  }

  int read_end_ = -1;
  int write_end_ = -1;
};

TEST_P(InterruptedPipe, OutputGoesOnWritingAfterASignal) {
  // A full pipe, so that the first write waits for the reader.
  std::string sent;
  ASSERT_EQ(fcntl(write_end_, F_SETFL, O_NONBLOCK), 0);
  while (write(write_end_, "f", 1) == 1) sent += 'f';
  if (!GetParam()) {
    ASSERT_EQ(fcntl(write_end_, F_SETFL, 0), 0);
  }

  std::string text(3 * kStreamBlock, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  sent += text;
  std::string received;
  const pid_t stream_thread = gettid();
  std::thread reader = Peer([&] {
    EXPECT_TRUE(SleptThroughASignal(stream_thread));
    char block[4096];
    for (ssize_t got; (got = read(read_end_, block, sizeof block)) > 0;) {
      received.append(block, static_cast<std::size_t>(got));
    }
  });
  FdOutputBuf output(write_end_);
  EXPECT_EQ(output.sputn(text.data(), static_cast<std::streamsize>(text.size())),
            static_cast<std::streamsize>(text.size()));
  EXPECT_EQ(output.sputn("end", 3), 3);
  EXPECT_EQ(output.pubsync(), 0);
  CloseEnd(write_end_);
  reader.join();
  EXPECT_TRUE(received == sent + "end")
      << received.size() << " bytes received of " << sent.size() + 3;
}

TEST_P(InterruptedPipe, InputGoesOnReadingAfterASignal) {
  if (GetParam()) {
    ASSERT_EQ(fcntl(read_end_, F_SETFL, O_NONBLOCK), 0);
  }
  const pid_t stream_thread = gettid();
  std::thread writer = Peer([&] {
    EXPECT_TRUE(SleptThroughASignal(stream_thread));
    EXPECT_EQ(write(write_end_, "7 11\n", 5), 5);
    CloseEnd(write_end_);
  });
  FdInputBuf input(read_end_);
  std::string received;
  try {
    for (int c; (c = input.sbumpc()) != std::char_traits<char>::eof();) {
      received += static_cast<char>(c);
    }
  } catch (const std::ios_base::failure& failure) {
    ADD_FAILURE() << "the read failed: " << failure.what();
  }
  writer.join();
  EXPECT_EQ(received, "7 11\n");
}

INSTANTIATE_TEST_SUITE_P(Ends, InterruptedPipe, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "non_blocking" : "blocking";
                         });

}  // namespace
}  // namespace duelcalc
