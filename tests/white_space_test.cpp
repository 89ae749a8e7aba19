/*
 * Tests trimWhiteSpace three ways: each of the 25 white-space characters must go from either end
 * of an answer; a table of lines must lose only white space at their edges and keep every other
 * character or malformed byte; and the result must point into the caller's string rather than into
 * a copy.
 */
#include "white_space.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

// The 25 White_Space characters, in UTF-8.
constexpr std::string_view kSpaces[] = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

TEST(TrimWhiteSpace, RemovesEachWhiteSpaceCharacterOnEitherSide) {
  for (const std::string_view space : kSpaces) {
    // Copied into a std::string so that the concatenations below can use operator+, which
    // std::string_view lacks.
    const std::string s(space);
    // Prints the character's bytes with any failure, so the failing entry of kSpaces can be told
    // apart.
    SCOPED_TRACE(testing::PrintToString(s));
    EXPECT_EQ(trimWhiteSpace(s + "y"), "y");
    EXPECT_EQ(trimWhiteSpace("y" + s), "y");
    // A run of the same character on the left and the character followed by CR LF on the right
    // checks that trimming repeats until a non-white-space character.
    EXPECT_EQ(trimWhiteSpace(s + s + "n" + s + "\r\n"), "n");
    // A line of nothing but white space must come back empty rather than keep one character.
    EXPECT_EQ(trimWhiteSpace(s + s), "");
  }
}

struct Case {
  const char* what;
  // A std::string, so that the NUL case, written with the s suffix, keeps its embedded zero byte,
  // which a plain char pointer would cut off.
  std::string line;
  std::string trimmed;
};

// Lines as they arrive, line feed included, and what must be left of them.
const Case kCases[] = {
    {"LF", "y\n", "y"},
    {"CR LF", "n\r\n", "n"},
    {"no line end", "y", "y"},
    {"blanks and tabs", " \t y\t \n", "y"},
    {"no-break spaces", "\xC2\xA0y\xC2\xA0\n", "y"},
    {"ideographic spaces", "\xE3\x80\x80y\xE3\x80\x80\n", "y"},
    {"mixed white space", "\xE2\x80\xA9\t\xC2\x85y \xE2\x81\x9F\r\n", "y"},
    {"inner white space stays", " y n \n", "y n"},
    {"inner ideographic space stays", "y\xE3\x80\x80n\n", "y\xE3\x80\x80n"},
    {"empty line", "\n", ""},
    {"white space only", " \t\xE3\x80\x80\r\n", ""},
    {"empty", "", ""},
    {"capital", "Y\n", "Y"},
    {"word", " yes \n", "yes"},
    {"doubled", "yy\n", "yy"},
    // Characters that are not white space stay, and so spoil the answer.
    {"zero-width space", "\xE2\x80\x8By\n", "\xE2\x80\x8By"},
    {"word joiner", "y\xE2\x81\xA0\n", "y\xE2\x81\xA0"},
    {"byte order mark", "\xEF\xBB\xBFy\n", "\xEF\xBB\xBFy"},
    {"NUL", "y\0\n"s, "y\0"s},
    {"escape", "\x1By\n", "\x1By"},
    {"delete", "y\x7F\n", "y\x7F"},
    {"unit separator", "\x1Fy\n", "\x1Fy"},
    {"C1 control beside NEL", "\xC2\x84y\xC2\x86\n", "\xC2\x84y\xC2\x86"},
    {"mongolian vowel separator", "\xE1\xA0\x8Ey\n", "\xE1\xA0\x8Ey"},
    {"hyphenation point", "y\xE2\x80\xA7\n", "y\xE2\x80\xA7"},
    // Bytes outside well-formed UTF-8 are characters of their own.
    {"lone 0x85", "\x85y\x85\n", "\x85y\x85"},
    {"lone 0xA0", "\xA0y\n", "\xA0y"},
    {"0xFF", "y\xFF\n", "y\xFF"},
    {"overlong blank", "\xC0\xA0y\n", "\xC0\xA0y"},
    {"overlong ideographic space", "\xF0\x83\x80\x80y\n", "\xF0\x83\x80\x80y"},
    {"overlong NEL", "y\xE0\x82\x85\n", "y\xE0\x82\x85"},
    {"encoded surrogate", "\xED\xA0\x80y\xED\xBF\xBF\n", "\xED\xA0\x80y\xED\xBF\xBF"},
    {"above U+10FFFF", "\xF4\x90\x80\x80y\n", "\xF4\x90\x80\x80y"},
    {"cut short before CR LF", "y\xE3\x80\r\n", "y\xE3\x80"},
    {"cut short at the start", "\xE3\x80y\n", "\xE3\x80y"},
    {"lead byte before a space", "\xE2\xE3\x80\x80y\n", "\xE2\xE3\x80\x80y"},
    {"stray continuation after a space", "y\xE3\x80\x80\x80\n", "y\xE3\x80\x80\x80"},
    {"space after a stray lead byte", "y\xE2\xC2\xA0\n", "y\xE2"},
};

// Trimming looks only at whole well-formed sequences at the ends: a stray byte at an end stops it
// from reaching white space behind it, yet in the last case the no-break space after a lone lead
// byte still goes.
TEST(TrimWhiteSpace, KeepsEverythingElse) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(trimWhiteSpace(c.line), c.trimmed);
  }
}

TEST(TrimWhiteSpace, ReturnsAViewIntoTheLine) {
  // Three bytes of ideographic space and two blanks come before the y, so the result must start at
  // offset 5.
  const std::string line = "\xE3\x80\x80  y \n";
  const std::string_view trimmed = trimWhiteSpace(line);
  // Equal pointers prove the result refers to the line's own storage.
  EXPECT_EQ(trimmed.data(), line.data() + 5);
  EXPECT_EQ(trimmed.size(), 1U);
}

}  // namespace
