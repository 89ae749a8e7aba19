#include "output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "proc_state.h"

namespace {

// A line longer than a pipe holds goes out whole through a non-blocking pipe
// that is read only once the writer is seen waiting in poll(2): the writes
// are partial, then fail with EAGAIN, and each time the rest must follow.
TEST(PrintLine, FinishesPartialWritesAndWaitsForRoom) {
  std::string text;
  for (int i = 0; text.size() < 200000; ++i) {
    text += std::to_string(i) + ' ';
  }
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  ASSERT_EQ(::fcntl(ends[1], F_SETFL, O_NONBLOCK), 0);
  const int saved = ::dup(STDOUT_FILENO);
  ASSERT_GE(saved, 0);

  std::string received;
  testing::AssertionResult waited = testing::AssertionSuccess();
  std::thread reader([&, writer = ::gettid()] {
    waited = waitUntilBlockedIn(writer, kPollCalls);
    char bytes[65536];
    for (ssize_t count; (count = ::read(ends[0], bytes, sizeof bytes)) > 0;) {
      received.append(bytes, static_cast<std::size_t>(count));
    }
  });
  // Standard output is the pipe only while the line is written, so that
  // nothing of the test's own output goes into it.
  ::dup2(ends[1], STDOUT_FILENO);
  ::close(ends[1]);
  printLine(text);
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  reader.join();
  ::close(ends[0]);

  EXPECT_TRUE(waited);
  EXPECT_EQ(received.size(), text.size() + 1);
  EXPECT_TRUE(received == text + "\n");
}

}  // namespace
