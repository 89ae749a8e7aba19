#pragma once

#include <string_view>

// Writes `text` and one line feed to standard output in a single write(2), so
// the line reaches the screen, file or pipe whole before the caller goes on.
// The result is deliberately not looked at: a failed write changes nothing.
void printLine(std::string_view text);

// Writes `text` to standard output in a single write(2), with no line end.
// Like printLine, it neither buffers nor reports failure.
void printText(std::string_view text);
