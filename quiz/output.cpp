#include "output.h"

#include <unistd.h>

#include <string>

void printText(std::string_view text) {
  // A failed write is not this program's concern; the dialogue goes on.
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
}

void printLine(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 1);
  line.append(text);
  line.push_back('\n');
  printText(line);
}
