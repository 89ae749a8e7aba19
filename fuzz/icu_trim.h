#pragma once

#include <string_view>

// Returns `line` without the characters at either end that ICU's character
// database gives the White_Space property. The line is decoded with ICU's own
// UTF-8 macros, forwards from the start and backwards from the end; a byte
// sequence that ICU finds ill-formed is not white space and stops the
// trimming. Shares no code with the program, so it can judge the program.
std::string_view icuTrimWhiteSpace(std::string_view line);
