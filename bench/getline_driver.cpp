// The usual C way to take one answer: getline(3) into a malloc'd buffer, then
// trimming ASCII white space from both ends. Exits with 0 for a "y" and 1 for
// anything else, like the reader's driver it is measured against.

#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Returns true for the six ASCII white-space bytes that isspace(3) knows in
// the C locale, without consulting the locale.
bool isBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

int main() {
  char* line = nullptr;
  size_t capacity = 0;
  const ssize_t length = getline(&line, &capacity, stdin);
  bool yes = false;
  if (length > 0) {
    const char* first = line;
    const char* last = line + length;
    while (first < last && isBlank(*first)) {
      ++first;
    }
    while (last > first && isBlank(last[-1])) {
      --last;
    }
    yes = last - first == 1 && *first == 'y';
  }
  free(line);
  return yes ? 0 : 1;
}
