#include "white_space.h"

#include <array>

namespace {

// The UTF-8 encodings of every white-space character. Each one begins with an
// ASCII byte or a lead byte, never with a continuation byte, and each is a
// complete well-formed sequence. So where one of them stands at the start or
// at the end of a line, it is the first or the last character there, however
// ill-formed the bytes beside it are: matching bytes is decoding the character.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    " ",
    "\x09",
    "\x0A",
    "\x0B",
    "\x0C",
    "\x0D",
    "\xC2\x85",
    "\xC2\xA0",
    "\xE1\x9A\x80",
    "\xE2\x80\x80",
    "\xE2\x80\x81",
    "\xE2\x80\x82",
    "\xE2\x80\x83",
    "\xE2\x80\x84",
    "\xE2\x80\x85",
    "\xE2\x80\x86",
    "\xE2\x80\x87",
    "\xE2\x80\x88",
    "\xE2\x80\x89",
    "\xE2\x80\x8A",
    "\xE2\x80\xA8",
    "\xE2\x80\xA9",
    "\xE2\x80\xAF",
    "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

// Returns the length of the white-space character that `text` begins with, or 0.
std::size_t leadingWhiteSpace(std::string_view text) {
  if (text.empty()) {
    return 0;
  }
  // Comparing the first byte alone turns most candidates down without a call.
  for (const std::string_view space : kWhiteSpace) {
    if (text.front() == space.front() && text.substr(1).starts_with(space.substr(1))) {
      return space.size();
    }
  }
  return 0;
}

// Returns the length of the white-space character that `text` ends with, or 0.
std::size_t trailingWhiteSpace(std::string_view text) {
  if (text.empty()) {
    return 0;
  }
  for (const std::string_view space : kWhiteSpace) {
    if (text.back() == space.back() && text.ends_with(space)) {
      return space.size();
    }
  }
  return 0;
}

}  // namespace

std::string_view trimWhiteSpace(std::string_view line) {
  while (const std::size_t size = leadingWhiteSpace(line)) {
    line.remove_prefix(size);
  }
  while (const std::size_t size = trailingWhiteSpace(line)) {
    line.remove_suffix(size);
  }
  return line;
}
