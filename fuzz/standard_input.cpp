#include "standard_input.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace {

// The input being fed, handed to the writer thread by `handedOver` and back by
// `fed`. One thread serves every input, as starting a thread under the
// sanitizers costs several times what a short input does.
int writeEnd = -1;
std::string_view pending;
std::vector<std::size_t> pieces;
std::atomic<bool> stopping = false;
std::binary_semaphore handedOver{0};
std::binary_semaphore fed{0};
std::once_flag writerStarted;

// Writes all of `bytes` to the non-blocking `pipe`, yielding while it is full.
// Returns false where told to stop first.
bool writeAll(int pipe, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(pipe, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno != EAGAIN && errno != EINTR) {
      std::abort();
    }
    if (stopping) {
      return false;
    }
    std::this_thread::yield();
  }
  return true;
}

// Yields until the reader has taken every byte of `pipe`. Returns false where
// told to stop first.
bool awaitEmpty(int pipe) {
  for (;;) {
    int queued = 0;
    if (::ioctl(pipe, FIONREAD, &queued) < 0) {
      std::abort();
    }
    if (queued == 0) {
      return true;
    }
    if (stopping) {
      return false;
    }
    std::this_thread::yield();
  }
}

// Writes `bytes` into `pipe` piece by piece, then closes it to end the input.
void feed(int pipe, std::string_view bytes, const std::vector<std::size_t>& chunkSizes) {
  std::size_t next = 0;
  while (!bytes.empty()) {
    std::size_t size = bytes.size();
    if (!chunkSizes.empty()) {
      size = std::min(chunkSizes[next], size);
      next = (next + 1) % chunkSizes.size();
    }
    if (!writeAll(pipe, bytes.substr(0, size))) {
      break;
    }
    bytes.remove_prefix(size);
    if (!bytes.empty() && !awaitEmpty(pipe)) {
      break;
    }
  }
  ::close(pipe);
}

// The writer thread: feeds each input that startStandardInput() hands over.
[[noreturn]] void serve() {
  for (;;) {
    handedOver.acquire();
    feed(writeEnd, pending, pieces);
    fed.release();
  }
}

}  // namespace

void startStandardInput(std::string_view bytes, std::span<const std::size_t> chunkSizes) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) < 0) {
    std::abort();
  }
  // Where descriptor 0 was closed, the read end is standard input already;
  // otherwise dup2 closes the previous input's read end with whatever is left.
  if (ends[0] != STDIN_FILENO && (::dup2(ends[0], STDIN_FILENO) < 0 || ::close(ends[0]) < 0)) {
    std::abort();
  }
  if (::fcntl(ends[1], F_SETFL, O_NONBLOCK) < 0) {
    std::abort();
  }
  std::call_once(writerStarted, [] { std::thread(serve).detach(); });
  writeEnd = ends[1];
  pending = bytes;
  pieces.assign(chunkSizes.begin(), chunkSizes.end());
  stopping = false;
  handedOver.release();
}

void endStandardInput() {
  stopping = true;
  fed.acquire();
}
