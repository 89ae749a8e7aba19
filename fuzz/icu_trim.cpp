#include "icu_trim.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace {

// Tells whether ICU's decoding gave a White_Space character; c < 0 stands for
// an ill-formed sequence.
bool isWhiteSpace(UChar32 c) {
  return c >= 0 && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE);
}

}  // namespace

std::string_view icuTrimWhiteSpace(std::string_view line) {
  const char* const s = line.data();
  const auto length = static_cast<int32_t>(line.size());

  int32_t begin = 0;
  while (begin < length) {
    int32_t next = begin;
    UChar32 c;
    // ICU's macro steps `next` inside its own conditions, as it is meant to.
    U8_NEXT(s, next, length, c);  // NOLINT(bugprone-inc-dec-in-conditions)
    if (!isWhiteSpace(c)) {
      break;
    }
    begin = next;
  }

  // Backwards only as far as the leading trim reached, as a line that is all
  // white space trims to nothing.
  int32_t end = length;
  while (end > begin) {
    int32_t previous = end;
    UChar32 c;
    U8_PREV(s, begin, previous, c);
    if (!isWhiteSpace(c)) {
      break;
    }
    end = previous;
  }
  return line.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}
