// Holds the program's white-space rule against ICU's character database for
// every Unicode scalar value, so that no character is missing from the rule
// and none is in it by mistake.

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "white_space.h"

namespace {

// Calls `visit(c, utf8)` for every code point except the surrogates, with its
// UTF-8 form as ICU encodes it.
template <typename Visit>
void forEachScalarValue(Visit visit) {
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (U_IS_SURROGATE(c)) {
      continue;
    }
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    visit(c, std::string_view(bytes, static_cast<std::size_t>(length)));
  }
}

// ICU's word on whether `c` is white space.
bool isWhiteSpace(UChar32 c) {
  return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE);
}

// "U+XXXX" for a failure message.
std::string name(UChar32 c) {
  char text[16];
  static_cast<void>(std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c)));
  return text;
}

// One side of an answer on which a character can stand.
struct Side {
  const char* name;
  std::string (*line)(std::string_view character);
};

// Names the side in test output.
void PrintTo(const Side& side, std::ostream* out) {
  *out << side.name;
}

const Side kSides[] = {
    {"Before", [](std::string_view character) { return std::string(character) + "y"; }},
    {"After", [](std::string_view character) { return "y" + std::string(character); }},
};

class WhiteSpaceBesideAnswer : public testing::TestWithParam<Side> {};

// A character beside "y" goes exactly when ICU calls it white space, and
// nothing else of the line goes with it.
TEST_P(WhiteSpaceBesideAnswer, IsTrimmedExactlyWhenIcuSaysWhiteSpace) {
  std::string wrong;
  forEachScalarValue([&](UChar32 c, std::string_view character) {
    const std::string line = GetParam().line(character);
    const std::string expected = isWhiteSpace(c) ? "y" : line;
    if (trimWhiteSpace(line) != expected) {
      wrong += " " + name(c);
    }
  });
  EXPECT_TRUE(wrong.empty()) << "trimmed unlike ICU's White_Space:" << wrong;
}

INSTANTIATE_TEST_SUITE_P(Unicode, WhiteSpaceBesideAnswer, testing::ValuesIn(kSides),
                         [](const testing::TestParamInfo<Side>& info) { return info.param.name; });

// The rule and ICU both know 25 white-space characters: a different count in
// ICU means its data changed under the test.
TEST(WhiteSpaceUnicode, CountsTwentyFiveCharacters) {
  int icu = 0;
  int trimmedAlone = 0;
  forEachScalarValue([&](UChar32 c, std::string_view character) {
    icu += isWhiteSpace(c) ? 1 : 0;
    trimmedAlone += trimWhiteSpace(character).empty() ? 1 : 0;
  });
  EXPECT_EQ(icu, 25);
  EXPECT_EQ(trimmedAlone, 25);
}

}  // namespace
