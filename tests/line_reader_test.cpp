#include "line_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "proc_state.h"
#include "white_space.h"

namespace {

// Puts a file, a pipe or nothing on standard input for one test, and puts the
// original back afterwards. Whatever an earlier test left in the reader's
// buffer is read away first, against an empty input.
class LineReader : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = ::dup(STDIN_FILENO);  // -1 where the tests run without standard input
    const int empty = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(empty, 0);
    if (empty != STDIN_FILENO) {
      ::dup2(empty, STDIN_FILENO);
      ::close(empty);
    }
    while (!readLine().empty()) {
    }
  }
  void TearDown() override {
    if (saved_ < 0) {
      ::close(STDIN_FILENO);
      return;
    }
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }

  // Makes a file of `bytes` standard input; returns a descriptor that appends to it.
  static int inputFile(const std::string& bytes) {
    std::string path = testing::TempDir() + "line_reader_XXXXXX";
    const int fd = ::mkstemp(path.data());
    write(fd, bytes);
    const int reading = ::open(path.c_str(), O_RDONLY);
    ::unlink(path.c_str());
    EXPECT_GE(reading, 0);
    if (reading >= 0) {
      ::dup2(reading, STDIN_FILENO);
      ::close(reading);
    }
    return fd;
  }

  // Makes the read end of a new pipe standard input; returns the write end.
  static int inputPipe() {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    ::dup2(ends[0], STDIN_FILENO);
    ::close(ends[0]);
    return ends[1];
  }

  // Reads lines until the reader reports the end of the input.
  static std::vector<std::string> readAll() {
    std::vector<std::string> lines;
    for (std::string_view line = readLine(); !line.empty(); line = readLine()) {
      lines.emplace_back(line);
    }
    return lines;
  }

  static void write(int fd, std::string_view bytes) {
    EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

 private:
  int saved_ = -1;
};

using Lines = std::vector<std::string>;

TEST_F(LineReader, HandsOutOneLineAtATimeFromOnePiece) {
  ::close(inputFile("x\ny\r\nn\n"));
  EXPECT_EQ(readAll(), (Lines{"x\n", "y\r\n", "n\n"}));
}

TEST_F(LineReader, CountsALastLineWithoutLineFeed) {
  ::close(inputFile("n\ny"));
  EXPECT_EQ(readAll(), (Lines{"n\n", "y"}));
  const std::string longLine = std::string(5000, ' ') + "y";
  ::close(inputFile("n\n" + longLine));
  EXPECT_EQ(readAll(), (Lines{"n\n", longLine}));
}

TEST_F(LineReader, GathersLinesLongerThanTheBuffer) {
  const std::string blanks((3 * 4096) + 17, ' ');
  const std::string letters(10000, 'a');
  ::close(inputFile(letters + "\n" + blanks + "y\n" + "n\n"));
  const Lines lines = readAll();
  EXPECT_EQ(lines, (Lines{letters + "\n", blanks + "y\n", "n\n"}));
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(trimWhiteSpace(lines[1]), "y");
}

TEST_F(LineReader, KeepsACharacterSplitAcrossTheBufferEdgeWhole) {
  // Ideographic spaces whose bytes straddle the edge of the first read, in a
  // line that fills the buffer from its start or that follows a short line.
  const std::string space = "\xE3\x80\x80";
  for (const std::string before : {"", "n\n"}) {
    for (const std::size_t blanks : {4088U, 4089U, 4090U, 4091U, 4092U, 4093U, 4094U}) {
      SCOPED_TRACE(testing::Message() << before.size() << " bytes before, " << blanks << " blanks");
      const std::string line = "y" + std::string(blanks - 2, ' ') + space + space + "\n";
      ::close(inputFile(before + line + "x\n"));
      Lines expected = {line, "x\n"};
      if (!before.empty()) {
        expected.insert(expected.begin(), before);
      }
      const Lines lines = readAll();
      EXPECT_EQ(lines, expected);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(trimWhiteSpace(lines[lines.size() - 2]), "y");
    }
  }
}

TEST_F(LineReader, ReportsTheEndAgainAndRemembersNothingOfIt) {
  const int append = inputFile("y\n");
  EXPECT_EQ(readAll(), (Lines{"y\n"}));
  EXPECT_TRUE(readLine().empty());
  write(append, "n\n");
  ::close(append);
  EXPECT_EQ(readAll(), (Lines{"n\n"}));
}

TEST_F(LineReader, TreatsAnUnreadableInputAsItsEnd) {
  // Opened while descriptor 0 is taken, so that the directory gets a number
  // of its own and is then made standard input.
  const int directory = ::open(testing::TempDir().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GT(directory, STDIN_FILENO);
  ASSERT_EQ(::dup2(directory, STDIN_FILENO), STDIN_FILENO);
  ::close(directory);
  struct stat input = {};
  ASSERT_EQ(::fstat(STDIN_FILENO, &input), 0);
  ASSERT_TRUE(S_ISDIR(input.st_mode));
  EXPECT_TRUE(readLine().empty());

  ::close(STDIN_FILENO);
  EXPECT_TRUE(readLine().empty());
}

TEST_F(LineReader, HandsOutALineWithoutWaitingForMoreInput) {
  // The pipe stays open: a reader that waited for a full buffer would hang.
  const int pipe = inputPipe();
  write(pipe, "a\nb");
  EXPECT_EQ(readLine(), "a\n");
  write(pipe, "c\n");
  EXPECT_EQ(readLine(), "bc\n");
  ::close(pipe);
  EXPECT_TRUE(readLine().empty());
}

TEST_F(LineReader, WaitsOnANonBlockingInput) {
  // The writer waits until the reader is seen in poll(2): a reader that spun
  // on EAGAIN, or slept between tries, would never be found there.
  const int pipe = inputPipe();
  ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
  std::thread writer([pipe, reader = ::gettid()] {
    EXPECT_TRUE(waitUntilBlockedIn(reader, kPollCalls));
    write(pipe, "y\n");
    ::close(pipe);
  });
  EXPECT_EQ(readAll(), (Lines{"y\n"}));
  writer.join();
}

// Set by the handler of SIGUSR1, so that the test sees the signal arrive.
std::atomic<bool> interrupted = false;

TEST_F(LineReader, RepeatsAnInterruptedRead) {
  struct sigaction action = {};
  action.sa_handler = [](int) { interrupted = true; };  // no SA_RESTART: read(2) fails with EINTR
  struct sigaction previous = {};
  ::sigaction(SIGUSR1, &action, &previous);
  interrupted = false;
  const int pipe = inputPipe();
  std::thread writer([pipe, reader = ::pthread_self(), id = ::gettid()] {
    // The signal lands while the reader sleeps in read(2); the line comes
    // only once the reader is seen in read(2) again, after the handler ran.
    EXPECT_TRUE(waitUntilBlockedIn(id, {SYS_read}));
    ::pthread_kill(reader, SIGUSR1);
    EXPECT_TRUE(eventually([] { return interrupted.load(); }, "the signal to be handled"));
    EXPECT_TRUE(waitUntilBlockedIn(id, {SYS_read}));
    write(pipe, "y\n");
    ::close(pipe);
  });
  EXPECT_EQ(readAll(), (Lines{"y\n"}));
  writer.join();
  ::sigaction(SIGUSR1, &previous, nullptr);
}

}  // namespace
