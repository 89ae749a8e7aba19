#include "white_space.h"

#include <array>

namespace {

// The UTF-8 encodings of every white-space character. Each one begins with an
// ASCII byte or a lead byte, never with a continuation byte, and each is a
// complete well-formed sequence. So where one of them stands at the start or
// at the end of a line, it is the first or the last character there, however
// ill-formed the bytes beside it are: matching bytes is decoding the character.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t",            // U+0009 character tabulation
    "\n",            // U+000A line feed
    "\v",            // U+000B line tabulation
    "\f",            // U+000C form feed
    "\r",            // U+000D carriage return
    " ",             // U+0020 space
    "\xC2\x85",      // U+0085 next line
    "\xC2\xA0",      // U+00A0 no-break space
    "\xE1\x9A\x80",  // U+1680 ogham space mark
    "\xE2\x80\x80",  // U+2000 en quad
    "\xE2\x80\x81",  // U+2001 em quad
    "\xE2\x80\x82",  // U+2002 en space
    "\xE2\x80\x83",  // U+2003 em space
    "\xE2\x80\x84",  // U+2004 three-per-em space
    "\xE2\x80\x85",  // U+2005 four-per-em space
    "\xE2\x80\x86",  // U+2006 six-per-em space
    "\xE2\x80\x87",  // U+2007 figure space
    "\xE2\x80\x88",  // U+2008 punctuation space
    "\xE2\x80\x89",  // U+2009 thin space
    "\xE2\x80\x8A",  // U+200A hair space
    "\xE2\x80\xA8",  // U+2028 line separator
    "\xE2\x80\xA9",  // U+2029 paragraph separator
    "\xE2\x80\xAF",  // U+202F narrow no-break space
    "\xE2\x81\x9F",  // U+205F medium mathematical space
    "\xE3\x80\x80",  // U+3000 ideographic space
};

// For each byte, whether it is a white-space character by itself: the ASCII
// members of kWhiteSpace. Taken from the list, so that the common case costs
// one look-up instead of a search.
constexpr std::array<bool, 256> kSingleByteSpace = [] {
  std::array<bool, 256> single = {};
  for (const std::string_view space : kWhiteSpace) {
    if (space.size() == 1) {
      single.at(static_cast<unsigned char>(space.front())) = true;
    }
  }
  return single;
}();

// Whether `byte` is a white-space character by itself.
bool isSingleByteSpace(char byte) {
  return kSingleByteSpace[static_cast<unsigned char>(byte)];
}

// Returns the length of the white-space character that `text` begins with, or
// 0, by a search of kWhiteSpace. `text` must not be empty.
std::size_t leadingWhiteSpace(std::string_view text) {
  // Comparing one byte first turns most candidates down without a call.
  for (const std::string_view space : kWhiteSpace) {
    if (text.front() == space.front() && text.starts_with(space)) {
      return space.size();
    }
  }
  return 0;
}

// Returns the length of the white-space character that `text` ends with, or
// 0, by a search of kWhiteSpace. `text` must not be empty.
std::size_t trailingWhiteSpace(std::string_view text) {
  for (const std::string_view space : kWhiteSpace) {
    if (text.back() == space.back() && text.ends_with(space)) {
      return space.size();
    }
  }
  return 0;
}

}  // namespace

std::string_view trimWhiteSpace(std::string_view line) {
  // Single bytes settle most of a line at one look-up each; only the others
  // need a search.
  const char* first = line.data();
  const char* last = first + line.size();
  while (first != last) {
    if (isSingleByteSpace(*first)) {
      ++first;
      continue;
    }
    const std::size_t size = leadingWhiteSpace({first, static_cast<std::size_t>(last - first)});
    if (size == 0) {
      break;
    }
    first += size;
  }
  while (last != first) {
    if (isSingleByteSpace(last[-1])) {
      --last;
      continue;
    }
    const std::size_t size = trailingWhiteSpace({first, static_cast<std::size_t>(last - first)});
    if (size == 0) {
      break;
    }
    last -= size;
  }
  return {first, static_cast<std::size_t>(last - first)};
}
