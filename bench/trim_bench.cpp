// The cost of trimming a line and applying the answer rule, per byte, for
// lines from 64 bytes to 64 MiB.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "white_space.h"

namespace {

// Returns a line of about `size` bytes: copies of `blank` on both sides of a
// "y", then a line feed, as a user might type a padded yes.
std::string paddedYes(std::size_t size, std::string_view blank) {
  const std::size_t copies = (size - 2) / blank.size() / 2;
  std::string line;
  line.reserve(size);
  for (std::size_t i = 0; i < copies; ++i) {
    line.append(blank);
  }
  line.push_back('y');
  while (line.size() + blank.size() + 1 <= size) {
    line.append(blank);
  }
  line.push_back('\n');
  return line;
}

// Measures trimming one padded line per size and testing it for "y"; fails
// the run if the yes is not found, so that a fast wrong answer cannot pass.
void trimPaddedYes(benchmark::State& state, std::string_view blank) {
  const std::string line = paddedYes(static_cast<std::size_t>(state.range(0)), blank);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    bool yes = trimWhiteSpace(line) == "y";
    benchmark::DoNotOptimize(yes);
    if (!yes) {
      state.SkipWithError("the padded line was not read as a yes");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(line.size()));
}

}  // namespace

BENCHMARK_CAPTURE(trimPaddedYes, ascii_space, std::string_view(" "))
    ->RangeMultiplier(4)
    ->Range(64, 64 << 20);
BENCHMARK_CAPTURE(trimPaddedYes, ideographic_space, std::string_view("\xE3\x80\x80"))
    ->RangeMultiplier(4)
    ->Range(64, 64 << 20);

BENCHMARK_MAIN();
