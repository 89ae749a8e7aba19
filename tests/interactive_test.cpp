// The built quiz with a person at the other end: answers typed at a real
// pseudo-terminal, or written to a pipe one at a time while it runs.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>

#include "proc_state.h"
#include "run_quiz.h"
#include "transcript.h"

namespace {

// Reads from `fd` into `seen` until `seen` ends with `expected`. Fails the
// test where the other side closes first, or nothing comes for ten seconds.
// Returns `seen`.
const std::string& readUntil(int fd, std::string& seen, const std::string& expected) {
  while (!seen.ends_with(expected)) {
    pollfd polled = {fd, POLLIN, 0};
    char bytes[4096];
    const ssize_t count = ::poll(&polled, 1, 10000) > 0 ? ::read(fd, bytes, sizeof bytes) : -1;
    if (count <= 0) {
      ADD_FAILURE() << "gave up waiting for " << testing::PrintToString(expected);
      break;
    }
    seen.append(bytes, static_cast<std::size_t>(count));
  }
  return seen;
}

void send(int fd, const std::string& bytes) {
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// A quiz on a pseudo-terminal, and everything that its screen has shown.
class Terminal : public testing::Test {
 protected:
  void SetUp() override {
    pid_ = startQuizOnTerminal(terminal_);
  }
  void TearDown() override {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      waitForExit(pid_);
    }
    if (terminal_ >= 0) {
      ::close(terminal_);
    }
  }

  // Waits until the screen shows `expected` last, and returns the whole screen.
  const std::string& showing(const std::string& expected) {
    return readUntil(terminal_, screen_, expected);
  }
  void type(const std::string& keys) const {
    send(terminal_, keys);
  }
  // Closes the terminal, as closing its window does.
  void hangUp() {
    ::close(std::exchange(terminal_, -1));
  }
  int exitCode() {
    return waitForExit(std::exchange(pid_, -1));
  }

 private:
  int terminal_ = -1;
  pid_t pid_ = -1;
  std::string screen_;
};

TEST_F(Terminal, ShowsThePromptBeforeAnythingIsTypedAndEchoesTheAnswer) {
  const std::string first = kIntroduction + kContinue + "\n" + kPrompt;
  EXPECT_EQ(showing(first), first);
  type("x\r");
  const std::string again = first + "x\n" + kPrompt;
  EXPECT_EQ(showing(again), again);
  type("n\r");
  const std::string end = again + "n\n\n";
  EXPECT_EQ(showing(end), end);
  EXPECT_EQ(exitCode(), 0);
}

TEST_F(Terminal, TakesAnAnswerEndedByCtrlDAndReadsTheTerminalAgain) {
  showing(kPrompt);
  type("y\x04\x04");
  const std::string dress = "y\n" + kDress + "\n" + kPrompt;
  EXPECT_TRUE(showing(dress).ends_with(kPrompt + dress));
  type("n\r");
  const std::string pill = "n\n\n" + kPill + "\n" + kPrompt;
  EXPECT_TRUE(showing(pill).ends_with(dress + pill));
}

TEST_F(Terminal, EndsWithStatusOneWhenCtrlDIsTypedOnAnEmptyLine) {
  showing(kPrompt);
  type("\x04");
  const std::string end = kIntroduction + kContinue + "\n" + kPrompt + "\n";
  EXPECT_EQ(showing(end), end);
  EXPECT_EQ(exitCode(), 1);
}

// A way that a console ends a program, and the signal that it sends.
struct Ending {
  const char* name;
  const char* keys;  // typed at the prompt; none: the terminal is closed
  int signal;
};

// Names the ending in test output.
void PrintTo(const Ending& ending, std::ostream* out) {
  *out << ending.name;
}

const Ending kEndings[] = {
    {"CtrlC", "\x03", SIGINT},
    {"CtrlBackslash", "\x1c", SIGQUIT},
    {"TerminalClosed", nullptr, SIGHUP},
};

class TerminalEnding : public Terminal, public testing::WithParamInterface<Ending> {};

TEST_P(TerminalEnding, EndsTheQuizByItsSignalAtThePrompt) {
  showing(kPrompt);
  if (GetParam().keys != nullptr) {
    type(GetParam().keys);
  } else {
    hangUp();
  }
  EXPECT_EQ(exitCode(), 128 + GetParam().signal);
}

INSTANTIATE_TEST_SUITE_P(Console, TerminalEnding, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& info) {
                           return info.param.name;
                         });

// A quiz whose standard input and output are pipes that stay open, as when
// another program talks to it, and everything that it has printed.
class OpenPipe : public testing::Test {
 protected:
  void SetUp() override {
    int input[2];
    int output[2];
    ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    pid_ = startQuiz(input[0], output[1], output[1]);
    ::close(input[0]);
    ::close(output[1]);
    input_ = input[1];
    output_ = output[0];
  }
  void TearDown() override {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      waitForExit(pid_);
    }
    for (const int fd : {input_, output_}) {
      if (fd >= 0) {
        ::close(fd);
      }
    }
  }

  // Waits until the output shows `expected` last, and returns all of it.
  const std::string& showing(const std::string& expected) {
    return readUntil(output_, seen_, expected);
  }
  void feed(const std::string& bytes) const {
    send(input_, bytes);
  }
  // Closes standard input: the end of the input.
  void endInput() {
    ::close(std::exchange(input_, -1));
  }
  [[nodiscard]] pid_t pid() const {
    return pid_;
  }
  int exitCode() {
    return waitForExit(std::exchange(pid_, -1));
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string seen_;
};

TEST_F(OpenPipe, AsksTheNextQuestionBeforeMoreInputIsSent) {
  const std::string first = kIntroduction + kContinue + "\n" + kPrompt;
  EXPECT_EQ(showing(first), first);
  feed("y\n");
  const std::string second = first + "\n" + kDress + "\n" + kPrompt;
  EXPECT_EQ(showing(second), second);
  feed("n\n");
  const std::string third = second + "\n" + kPill + "\n" + kPrompt;
  EXPECT_EQ(showing(third), third);

  endInput();
  EXPECT_EQ(showing(third + "\n"), third + "\n");
  EXPECT_EQ(exitCode(), 1);
}

// AddressSanitizer would keep a freed block resident in its quarantine, so
// the quiz runs without one here.
class OpenPipeWithoutQuarantine : public OpenPipe {
 protected:
  void SetUp() override {
    const char* const options = std::getenv("ASAN_OPTIONS");
    const std::string saved = options != nullptr ? options : "";
    if (kAddressSanitizer) {
      ::setenv("ASAN_OPTIONS", (saved + ":quarantine_size_mb=0").c_str(), 1);
    }
    OpenPipe::SetUp();
    if (kAddressSanitizer) {
      ::setenv("ASAN_OPTIONS", saved.c_str(), 1);
    }
  }
};

TEST_F(OpenPipeWithoutQuarantine, GivesALongLinesMemoryBackBeforeTheNextPrompt) {
  // Measured each time while the quiz waits at a prompt for its next line.
  const std::string first = kIntroduction + kContinue + "\n" + kPrompt;
  showing(first);
  EXPECT_TRUE(waitUntilBlockedIn(pid(), {SYS_read}));
  const std::size_t before = residentBytes(pid());
  feed(std::string(64 << 20, 'x') + "\n");
  showing(first + kPrompt);
  EXPECT_TRUE(waitUntilBlockedIn(pid(), {SYS_read}));
  const std::size_t after = residentBytes(pid());
  EXPECT_GT(before, 0U);
  EXPECT_LT(after, before + (8 << 20))
      << "resident at the first prompt: " << before << " bytes, after a 64 MiB line: " << after;

  endInput();
  showing(first + kPrompt + "\n");
  EXPECT_EQ(exitCode(), 1);
}

}  // namespace
