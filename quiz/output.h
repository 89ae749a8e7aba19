#pragma once

#include <string_view>

// Writes `text` and one line feed to standard output, in a single writev(2)
// wherever the output takes them at once, so the line reaches the screen,
// file or pipe whole before the caller goes on. Allocates nothing. Waits with
// poll(2) where the output cannot take the text yet, finishes a partial write
// and repeats an interrupted one; any other failure is ignored, so the
// dialogue goes on.
void printLine(std::string_view text);

// Writes `text` to standard output with no line end, like printLine.
void printText(std::string_view text);
