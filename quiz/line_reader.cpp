#include "line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kBufferSize = 4096;

// Bytes taken from standard input and not yet handed out: buffer[unread, filled).
char buffer[kBufferSize];
std::size_t unread = 0;
std::size_t filled = 0;

// The front of a line that outgrew the buffer: longLine[0, longSize). Grown
// with realloc, which in glibc moves a large block by remapping its pages
// instead of copying them, so that a long line costs about one copy of itself.
// The block lives until the next call, as long as the view handed out of it.
char* longLine = nullptr;
std::size_t longSize = 0;
std::size_t longCapacity = 0;

// Frees the long line's block.
void dropLongLine() {
  std::free(longLine);
  longLine = nullptr;
  longSize = 0;
  longCapacity = 0;
}

// Appends `size` bytes at `bytes` to the long line, doubling its room as
// needed. Where the block cannot grow, drops the long line instead and
// returns false.
bool appendToLongLine(const char* bytes, std::size_t size) {
  if (longSize + size > longCapacity) {
    std::size_t capacity = longCapacity == 0 ? 2 * kBufferSize : 2 * longCapacity;
    while (capacity < longSize + size) {
      capacity *= 2;
    }
    void* grown = std::realloc(longLine, capacity);
    if (grown == nullptr) {
      dropLongLine();
      return false;
    }
    longLine = static_cast<char*>(grown);
    longCapacity = capacity;
  }
  std::memcpy(longLine + longSize, bytes, size);
  longSize += size;
  return true;
}

// Reads once from standard input into the free room of the buffer. Returns
// the number of bytes read, or 0 at the end of the input or on an error.
std::size_t fill() {
  for (;;) {
    const ssize_t count = ::read(STDIN_FILENO, buffer + filled, kBufferSize - filled);
    if (count > 0) {
      return static_cast<std::size_t>(count);
    }
    if (count == 0) {
      return 0;
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd input = {STDIN_FILENO, POLLIN, 0};
      ::poll(&input, 1, -1);
      continue;
    }
    return 0;
  }
}

// Hands out buffer[unread, unread + size), joined to the long line if one is
// being gathered, and drops it from the buffer. Returns an empty view where
// the joined line does not fit in memory.
std::string_view takeLine(std::size_t size) {
  const char* const line = buffer + unread;
  unread += size;
  if (longSize == 0) {
    return {line, size};
  }
  if (!appendToLongLine(line, size)) {
    return {};
  }
  return {longLine, longSize};
}

}  // namespace

std::string_view readLine() {
  dropLongLine();                 // the previous line's view ends here
  std::size_t searched = unread;  // buffer[unread, searched) holds no line feed
  for (;;) {
    const void* const feed = std::memchr(buffer + searched, '\n', filled - searched);
    if (feed != nullptr) {
      return takeLine(static_cast<const char*>(feed) + 1 - (buffer + unread));
    }
    if (unread == 0 && filled == kBufferSize) {
      // The buffer is full of one unfinished line: move it out of the way.
      const bool kept = appendToLongLine(buffer, filled);
      filled = 0;
      if (!kept) {
        return {};
      }
    } else if (unread > 0) {
      std::memmove(buffer, buffer + unread, filled - unread);
      filled -= unread;
      unread = 0;
    }
    searched = filled;
    const std::size_t count = fill();
    if (count == 0) {
      return takeLine(filled - unread);
    }
    filled += count;
  }
}
