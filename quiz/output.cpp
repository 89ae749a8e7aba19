#include "output.h"

#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Writes all of `parts` to standard output. Returns early, silently, on any
// failure but an interrupted call or a full non-blocking output, which is
// waited for.
void writeAll(iovec* parts, int count) {
  while (count > 0) {
    const ssize_t written = ::writev(STDOUT_FILENO, parts, count);
    if (written == 0) {
      return;
    }
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd output = {STDOUT_FILENO, POLLOUT, 0};
        ::poll(&output, 1, -1);
        continue;
      }
      return;
    }
    // Drops what went out: whole parts first, then the front of the next.
    auto left = static_cast<std::size_t>(written);
    while (count > 0 && left >= parts->iov_len) {
      left -= parts->iov_len;
      ++parts;
      --count;
    }
    if (count > 0) {
      parts->iov_base = static_cast<char*>(parts->iov_base) + left;
      parts->iov_len -= left;
    }
  }
}

// Makes an iovec of `text`; writev(2) does not write through it.
iovec part(std::string_view text) {
  return {const_cast<char*>(text.data()), text.size()};
}

}  // namespace

void printText(std::string_view text) {
  iovec parts[] = {part(text)};
  writeAll(parts, 1);
}

void printLine(std::string_view text) {
  iovec parts[] = {part(text), part("\n")};
  writeAll(parts, 2);
}
