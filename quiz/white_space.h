#pragma once

#include <string_view>

// Returns `line` without the Unicode white space at either end: the 25
// White_Space characters U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and U+3000, each only in its
// well-formed UTF-8 form. Any other byte, including one that is not part of
// well-formed UTF-8, is not white space and stops the trimming. Bytes inside
// the line are never changed; the result is a view into `line`. The set does
// not depend on the locale.
std::string_view trimWhiteSpace(std::string_view line);
