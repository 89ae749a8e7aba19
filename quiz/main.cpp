// The quiz: a title, an introduction, up to five yes/no questions and a
// verdict, on standard input and standard output.

#include <csignal>
#include <cstdlib>
#include <string_view>

#include "line_reader.h"
#include "output.h"
#include "white_space.h"

namespace {

// Prompts until a line of standard input trims to exactly "y" (true) or "n"
// (false); any other line brings the prompt again, and only the prompt. When
// the input ends before an answer, or a line too long for memory comes, ends
// the prompt's line and exits with status 1: the dialogue cannot be finished.
bool readAnswer() {
  for (;;) {
    printText("Enter answer (y/n): ");
    const std::string_view line = readLine();
    if (line.empty()) {
      printLine("");
      std::exit(1);
    }
    const std::string_view answer = trimWhiteSpace(line);
    if (answer == "y") {
      return true;
    }
    if (answer == "n") {
      return false;
    }
  }
}

// Prints `question` on a line of its own and returns the user's answer to it.
bool askQuestion(std::string_view question) {
  printLine(question);
  return readAnswer();
}

}  // namespace

// Runs the dialogue once from the title to the verdict and returns 0. A no to
// the first question ends it at once, also with 0.
int main() {
  // A reader that has gone away makes a write fail, not end the run.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));

  printLine("VERIMORPHASCOPE");
  printLine("-----------------");
  printLine(
      "Lately scientists have theorized that we might live in a computer simulation. Astrophysicist Orvalindt have put the odds at 50-50 that our entire existence is a program on someone else’s hard drive.");
  printLine("");
  printLine(
      "This application will help you to find out if you're living in a computer simulation, or in the real world. Please answer the following questions to get your answer.");
  printLine("");

  const bool goForward = askQuestion("Do you wish to continue?");
  printLine("");
  if (!goForward) {
    return 0;
  }

  const bool dress = askQuestion("Have you met a girl in a red dress lately?");
  printLine("");

  const bool pill = askQuestion("Have a stranger offered you a blue and a red pill?");
  printLine("");

  bool viagra = false;
  if (pill) {
    viagra = askQuestion("Was the blue pill a Viagra?");
    printLine("");
  }

  const bool dejavu = askQuestion("Do you often experience déjà vu's?");
  printLine("");

  printLine("ANSWER");
  printLine("--------");
  if (dress && pill && !viagra && dejavu) {
    printLine("You are probably living in a computer *simulation*.");
    printLine("");
    printLine("ARE THERE ANY PURPOSE TO LIFE?");
    printLine("Your main purpuse is to create electric power for our robot overlords.");
    printLine("");
    printLine("DO I GET AN AFTERLIFE?");
    printLine("Your memory will probably get garbage collected.");
    printLine("");
  } else {
    printLine("You are probably *flesh and blood*.");
    printLine("");
    printLine("Live, breathe, eat and continue doing human stuff.");
    printLine("");
  }
  return 0;
}
