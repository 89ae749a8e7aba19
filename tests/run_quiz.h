#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

// Whether the quiz, built as the tests are, runs under AddressSanitizer.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// What the quiz's standard input is for one run.
enum class Input {
  kFile,       // a file holding the input
  kPipe,       // a pipe that the input is written to, then closed
  kClosed,     // no descriptor 0 at all
  kDirectory,  // a directory, which cannot be read
  kEndless,    // /dev/zero: one line that never ends
};

// What the quiz's standard output is for one run.
enum class Output {
  kPipe,      // a pipe whose every byte is collected
  kWrites,    // a packet socket, which keeps each write(2) apart
  kFull,      // /dev/full: every write fails
  kClosed,    // no descriptor 1 at all
  kNoReader,  // a pipe whose read end is already closed
  kStalled,   // a non-blocking pipe, full until the quiz is seen waiting on it
};

// How a finished run went.
struct Outcome {
  std::string out;                  // standard output, when it was collected
  std::vector<std::string> writes;  // the same, one write(2) each, for Output::kWrites
  std::string err;                  // standard error, always collected
  int exitCode = 0;                 // the exit status, or 128 + the signal that ended the run
  long inputRead = -1;              // how far the quiz read its input, for Input::kFile
};

// Runs the built quiz to its end with `input` on standard input, and with
// at most `addressSpace` bytes of address space.
Outcome runQuiz(std::string_view input, Input in = Input::kFile, Output out = Output::kPipe,
                rlim_t addressSpace = RLIM_INFINITY);

// Starts the quiz with the given descriptors as its standard input, output
// and error, every signal at its default and none blocked, as a login shell
// would start it, but with core dumps off and at most `addressSpace` bytes of
// address space. Returns its process id.
pid_t startQuiz(int in, int out, int err, rlim_t addressSpace = RLIM_INFINITY);

// Starts the quiz on a new pseudo-terminal in canonical mode with echo and
// signal keys on and output processing off, so the screen holds the quiz's
// own bytes and the echo of what is typed. Sets `terminal` to its master side.
pid_t startQuizOnTerminal(int& terminal);

// Waits for `pid` to end; returns its exit status, or 128 + its signal. Where
// it has not ended after 30 seconds, fails the test, kills it and returns -1.
int waitForExit(pid_t pid);
