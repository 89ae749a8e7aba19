#include "standard_input.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

void setStandardInput(std::string_view bytes) {
  // Where descriptor 0 was closed, the new file is standard input already.
  const int file = ::memfd_create("standard-input", 0);
  if (file < 0) {
    std::abort();
  }
  if (file != STDIN_FILENO && (::dup2(file, STDIN_FILENO) < 0 || ::close(file) < 0)) {
    std::abort();
  }
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDIN_FILENO, bytes.data(), bytes.size());
    if (written <= 0) {
      std::abort();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::lseek(STDIN_FILENO, 0, SEEK_SET) != 0) {
    std::abort();
  }
}
