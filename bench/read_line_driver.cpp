// Reads one line of standard input with the quiz's reader and trims it.
// Exits with 0 for a yes and 1 for anything else, so that a timing run also
// shows that the whole line was read.

#include "line_reader.h"
#include "white_space.h"

int main() {
  return trimWhiteSpace(readLine()) == "y" ? 0 : 1;
}
