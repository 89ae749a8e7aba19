#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A fuzz input taken apart: the bytes meant for standard input, and the sizes
// of the pieces they are to arrive in, used in turn and from the first again.
// No sizes means that the bytes arrive as one piece.
struct ChunkedInput {
  std::vector<std::size_t> chunkSizes;
  std::string_view bytes;
};

// Splits `input` into its header and the bytes after it. The first byte's low
// four bits give the number of sizes, 0 to 15; each byte after it gives one
// size, 1 to 256. An input that ends inside its header has the sizes it holds
// and no bytes.
ChunkedInput splitChunkedInput(std::string_view input);
