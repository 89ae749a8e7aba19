#pragma once

#include <string_view>

// Writes `text` and one line feed to standard output, in a single writev(2)
// wherever the output takes them at once, so the line reaches the screen,
// file or pipe whole before the caller goes on. Allocates nothing.
void printLine(std::string_view text);

// Writes `text` to standard output, with no line end, like printLine.
void printText(std::string_view text);

// Both wait with poll(2) where the output cannot take the text yet, finish a
// partial write and repeat an interrupted one. Any other failure is ignored:
// the dialogue goes on, and the caller never learns of it.
