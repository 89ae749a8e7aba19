// Feeds arbitrary bytes to the quiz as its standard input and holds what the
// program makes of them against a second reading: the lines must be the
// input split after each line feed, and each line must trim to what ICU's
// White_Space property leaves of it. The input's first bytes choose how much
// each read(2) delivers, so that a line can be split at any byte, the
// buffer's edge included. Any disagreement aborts, which libFuzzer reports as
// a finding.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chunk_sizes.h"
#include "icu_trim.h"
#include "line_reader.h"
#include "standard_input.h"
#include "white_space.h"

namespace {

// Returns the next line of `input` from `offset` on: up to and including the
// next line feed, or the rest where there is none.
std::string_view expectedLine(std::string_view input, std::size_t offset) {
  const std::size_t feed = input.find('\n', offset);
  return input.substr(offset, feed == std::string_view::npos ? feed : feed + 1 - offset);
}

// Aborts unless the program's trimming keeps exactly the bytes of `line` that
// ICU's keeps. The answer is read from the trimmed bytes alone ("y", "n" or
// anything else), so the same bytes give the same answer.
void checkTrimming(std::string_view line) {
  const std::string_view trimmed = trimWhiteSpace(line);
  const std::string_view expected = icuTrimWhiteSpace(line);
  if (trimmed.data() != expected.data() || trimmed.size() != expected.size()) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ChunkedInput input = splitChunkedInput({reinterpret_cast<const char*>(data), size});
  startStandardInput(input.bytes, input.chunkSizes);

  // Reading up to the end leaves the reader's buffer empty for the next input.
  std::size_t offset = 0;
  for (std::string_view line = readLine(); !line.empty(); line = readLine()) {
    if (line != expectedLine(input.bytes, offset)) {
      __builtin_trap();
    }
    checkTrimming(line);
    offset += line.size();
  }
  endStandardInput();
  if (offset != input.bytes.size()) {
    __builtin_trap();
  }
  return 0;
}
