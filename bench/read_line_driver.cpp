// Reads one line of standard input with the quiz's reader and applies the
// answer rule to it. Exits with 0 for a yes and 1 for anything else, so that
// a timing run also shows that the whole line was read.

#include "answer.h"
#include "line_reader.h"

int main() {
  return answerOf(readLine()) == Answer::kYes ? 0 : 1;
}
