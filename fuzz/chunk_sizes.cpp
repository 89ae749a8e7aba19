/*
 * Splits a fuzz input into a count byte, up to fifteen chunk sizes and the remaining bytes.
 */
#include "chunk_sizes.h"

#include <algorithm>

ChunkedInput splitChunkedInput(std::string_view input) {
  ChunkedInput result;
  if (input.empty()) {
    return result;
  }
  // A first byte of 0x23 asks for 3 sizes, capped by the bytes after it, and a size byte of 0xFF
  // gives 256.
  const std::size_t count =
      std::min<std::size_t>(static_cast<unsigned char>(input.front()) % 16, input.size() - 1);
  for (const char size : input.substr(1, count)) {
    result.chunkSizes.push_back(static_cast<std::size_t>(static_cast<unsigned char>(size)) + 1);
  }
  result.bytes = input.substr(1 + count);
  return result;
}
