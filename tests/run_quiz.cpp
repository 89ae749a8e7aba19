#include "run_quiz.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "proc_state.h"

namespace {

// Opens /dev/null on any of descriptors 0, 1 and 2 that the tests were started
// without, so that no pipe or file made here takes one of their numbers.
bool openStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDWR) != fd) {
      return false;
    }
  }
  return true;
}
const bool kStandardDescriptorsOpen = openStandardDescriptors();

// In the child: restores default signal handling, turns core dumps off, so
// that a signal leaves no file behind, limits the address space to
// `addressSpace`, then runs the quiz.
[[noreturn]] void execQuiz(rlim_t addressSpace = RLIM_INFINITY) {
  for (int signal = 1; signal < NSIG; ++signal) {
    static_cast<void>(std::signal(signal, SIG_DFL));
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  const rlimit noCore = {0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  const rlimit space = {addressSpace, addressSpace};
  if (addressSpace != RLIM_INFINITY && ::setrlimit(RLIMIT_AS, &space) != 0) {
    ::_exit(126);
  }
  ::execl(QUIZ_PATH, QUIZ_PATH, static_cast<char*>(nullptr));
  ::_exit(127);
}

// Makes a file of `bytes` and returns a read-only descriptor of it.
int readableFile(std::string_view bytes) {
  std::string path = testing::TempDir() + "quiz_input_XXXXXX";
  const int fd = ::mkstemp(path.data());
  EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
  const int reading = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ::unlink(path.c_str());
  return reading;
}

// Makes a pipe whose ends are closed on exec; returns {read end, write end}.
std::pair<int, int> makePipe() {
  int ends[2];
  EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  return {ends[0], ends[1]};
}

// Appends what `fd` has to `text`, and to `writes` as one more write where
// that is not null, once poll(2) has reported on it; at its end closes it and
// sets it to -1.
void drain(const pollfd& polled, int& fd, std::string& text, std::vector<std::string>* writes) {
  if (polled.revents == 0) {
    return;
  }
  char bytes[65536];
  const ssize_t count = ::read(fd, bytes, sizeof bytes);
  if (count > 0) {
    text.append(bytes, static_cast<std::size_t>(count));
    if (writes != nullptr) {
      writes->emplace_back(bytes, static_cast<std::size_t>(count));
    }
  } else {
    ::close(std::exchange(fd, -1));
  }
}

// Fills the pipe that `fd` writes to, which must be non-blocking, with '#'
// bytes, to the last byte that it takes. Returns how many went in.
std::size_t fillPipe(int fd) {
  const std::string filler(65536, '#');
  std::size_t filled = 0;
  for (const std::size_t size : {filler.size(), std::size_t{1}}) {
    for (;;) {
      const ssize_t count = ::write(fd, filler.data(), size);
      if (count <= 0) {
        EXPECT_EQ(errno, EAGAIN);
        break;
      }
      filled += static_cast<std::size_t>(count);
    }
  }
  return filled;
}

}  // namespace

pid_t startQuiz(int in, int out, int err, rlim_t addressSpace) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // dup2 clears close-on-exec on the copies; a negative descriptor stays closed.
    for (const auto& [from, to] : {std::pair{in, 0}, std::pair{out, 1}, std::pair{err, 2}}) {
      if (from < 0) {
        ::close(to);
      } else if (from != to) {
        ::dup2(from, to);
      } else {
        ::fcntl(to, F_SETFD, 0);
      }
    }
    execQuiz(addressSpace);
  }
  return pid;
}

pid_t startQuizOnTerminal(int& terminal) {
  termios mode = {};
  mode.c_iflag = ICRNL | IXON | IUTF8;
  mode.c_oflag = 0;
  mode.c_cflag = CS8 | CREAD;
  mode.c_lflag = ICANON | ECHO | ECHOE | ECHOK | ISIG | IEXTEN;
  mode.c_cc[VINTR] = 0x03;
  mode.c_cc[VQUIT] = 0x1c;
  mode.c_cc[VERASE] = 0x7f;
  mode.c_cc[VKILL] = 0x15;
  mode.c_cc[VEOF] = 0x04;
  mode.c_cc[VSUSP] = 0x1a;
  mode.c_cc[VMIN] = 1;
  cfsetispeed(&mode, B38400);
  cfsetospeed(&mode, B38400);
  const pid_t pid = ::forkpty(&terminal, nullptr, &mode, nullptr);
  if (pid == 0) {
    execQuiz();
  }
  return pid;
}

int waitForExit(pid_t pid) {
  int status = 0;
  const testing::AssertionResult ended =
      eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, "the quiz to end");
  if (!ended) {
    ADD_FAILURE() << ended.message();
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Outcome runQuiz(std::string_view input, Input in, Output out, rlim_t addressSpace) {
  EXPECT_TRUE(kStandardDescriptorsOpen);
  // Input that the quiz leaves unread must not end the tests.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));

  int childIn = -1;
  int feed = -1;  // the write end of the input pipe
  switch (in) {
    case Input::kFile:
      childIn = readableFile(input);
      break;
    case Input::kPipe:
      std::tie(childIn, feed) = makePipe();
      ::fcntl(feed, F_SETFL, O_NONBLOCK);
      break;
    case Input::kClosed:
      break;
    case Input::kDirectory:
      childIn = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      break;
    case Input::kEndless:
      childIn = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
      break;
  }

  int childOut = -1;
  int collect = -1;        // the read end of the output pipe
  std::size_t filler = 0;  // bytes in it before the quiz starts
  switch (out) {
    case Output::kPipe:
      std::tie(collect, childOut) = makePipe();
      break;
    case Output::kWrites: {
      int ends[2];
      EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
      collect = ends[0];
      childOut = ends[1];
      break;
    }
    case Output::kFull:
      childOut = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
      break;
    case Output::kClosed:
      break;
    case Output::kNoReader: {
      int unread = -1;
      std::tie(unread, childOut) = makePipe();
      ::close(unread);
      break;
    }
    case Output::kStalled:
      std::tie(collect, childOut) = makePipe();
      ::fcntl(childOut, F_SETFL, O_NONBLOCK);
      filler = fillPipe(childOut);
      break;
  }
  auto [errors, childErr] = makePipe();

  const pid_t pid = startQuiz(childIn, childOut, childErr, addressSpace);
  // The input file stays open here: the quiz shares its offset, which tells
  // afterwards how far the quiz read.
  const int inputFile = in == Input::kFile ? std::exchange(childIn, -1) : -1;
  for (const int fd : {childIn, childOut, childErr}) {
    if (fd >= 0) {
      ::close(fd);
    }
  }

  // Feeds the input and collects both outputs until the quiz closes them.
  Outcome run;
  if (out == Output::kStalled) {
    EXPECT_TRUE(waitUntilBlockedIn(pid, kPollCalls));
  }
  if (feed >= 0 && input.empty()) {
    ::close(std::exchange(feed, -1));
  }
  while (collect >= 0 || errors >= 0) {
    pollfd fds[3] = {{collect, POLLIN, 0}, {errors, POLLIN, 0}, {feed, POLLOUT, 0}};
    if (::poll(fds, 3, 30000) == 0) {
      ADD_FAILURE() << "the quiz went 30 seconds without a byte of output, or closing it";
      ::kill(pid, SIGKILL);
      break;
    }
    drain(fds[0], collect, run.out, out == Output::kWrites ? &run.writes : nullptr);
    drain(fds[1], errors, run.err, nullptr);
    if (feed >= 0 && fds[2].revents != 0) {
      const ssize_t count = ::write(feed, input.data(), input.size());
      if (count > 0) {
        input.remove_prefix(static_cast<std::size_t>(count));
      }
      if (count < 0 || input.empty()) {
        ::close(std::exchange(feed, -1));
      }
    }
  }
  for (const int fd : {feed, collect, errors}) {
    if (fd >= 0) {
      ::close(fd);
    }
  }
  if (filler > 0) {
    EXPECT_EQ(run.out.substr(0, filler), std::string(filler, '#'));
    run.out.erase(0, filler);
  }
  run.exitCode = waitForExit(pid);
  if (inputFile >= 0) {
    run.inputRead = ::lseek(inputFile, 0, SEEK_CUR);
    ::close(inputFile);
  }
  return run;
}
