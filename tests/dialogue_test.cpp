// The whole dialogue of the built quiz, with its answers from a file or a
// pipe, compared byte for byte with its exit status.

#include <gtest/gtest.h>

#include <string>

#include "run_quiz.h"

namespace {

const std::string kIntroduction =
    "VERIMORPHASCOPE\n"
    "-----------------\n"
    "Lately scientists have theorized that we might live in a computer simulation. Astrophysicist Orvalindt have put the odds at 50-50 that our entire existence is a program on someone else\xE2\x80\x99s hard drive.\n"
    "\n"
    "This application will help you to find out if you're living in a computer simulation, or in the real world. Please answer the following questions to get your answer.\n"
    "\n";

const std::string kContinue = "Do you wish to continue?";
const std::string kDress = "Have you met a girl in a red dress lately?";
const std::string kPill = "Have a stranger offered you a blue and a red pill?";
const std::string kViagra = "Was the blue pill a Viagra?";
const std::string kDejavu = "Do you often experience d\xC3\xA9j\xC3\xA0 vu's?";

const std::string kSimulation =
    "ANSWER\n"
    "--------\n"
    "You are probably living in a computer *simulation*.\n"
    "\n"
    "ARE THERE ANY PURPOSE TO LIFE?\n"
    "Your main purpuse is to create electric power for our robot overlords.\n"
    "\n"
    "DO I GET AN AFTERLIFE?\n"
    "Your memory will probably get garbage collected.\n"
    "\n";

const std::string kFleshAndBlood =
    "ANSWER\n"
    "--------\n"
    "You are probably *flesh and blood*.\n"
    "\n"
    "Live, breathe, eat and continue doing human stuff.\n"
    "\n";

// A question as it shows when its answers come from a file: the question, one
// prompt per line read, then the line feed that ends the last prompt's line.
std::string asked(const std::string& question, int attempts = 1) {
  std::string shown = question + "\n";
  for (int i = 0; i < attempts; ++i) {
    shown += "Enter answer (y/n): ";
  }
  return shown + "\n";
}

struct Script {
  const char* what;
  std::string input;
  std::string output;
  int exitCode;
};

const Script kScripts[] = {
    {"a no to continue ends the run", "n\ny\ny\ny\nn\ny\n", kIntroduction + asked(kContinue), 0},
    {"the one way to the simulation verdict", "y\ny\ny\nn\ny\n",
     kIntroduction + asked(kContinue) + asked(kDress) + asked(kPill) + asked(kViagra) +
         asked(kDejavu) + kSimulation,
     0},
    {"a yes to the blue pill rules the simulation out", "y\ny\ny\ny\ny\n",
     kIntroduction + asked(kContinue) + asked(kDress) + asked(kPill) + asked(kViagra) +
         asked(kDejavu) + kFleshAndBlood,
     0},
    {"a no to the pill skips the blue pill", "y\ny\nn\ny\n",
     kIntroduction + asked(kContinue) + asked(kDress) + asked(kPill) + asked(kDejavu) +
         kFleshAndBlood,
     0},
    {"a no to the red dress still asks the rest", "y\nn\ny\nn\ny\n",
     kIntroduction + asked(kContinue) + asked(kDress) + asked(kPill) + asked(kViagra) +
         asked(kDejavu) + kFleshAndBlood,
     0},
    {"a no to deja vu", "y\ny\ny\nn\nn\n",
     kIntroduction + asked(kContinue) + asked(kDress) + asked(kPill) + asked(kViagra) +
         asked(kDejavu) + kFleshAndBlood,
     0},
    {"CR LF, white space and a last line without line feed",
     "y\r\n \t y \r\n\xE3\x80\x80y\xC2\xA0\n\xE2\x80\x83n\xE2\x80\xA8\r\ny",
     kIntroduction + asked(kContinue) + asked(kDress) + asked(kPill) + asked(kViagra) +
         asked(kDejavu) + kSimulation,
     0},
    {"lines that are no answer bring back only the prompt",
     "Y\nyes\nyy\ny n\n\n \t\n\xEF\xBB\xBFy\n\xE2\x80\x8By\ny\xA0\nn\n",
     kIntroduction + asked(kContinue, 10), 0},
    {"a line longer than the buffer is one attempt",
     std::string(10000, 'x') + "\n" + std::string(5000, ' ') + "y" + std::string(5000, ' ') +
         "\nn\n",
     kIntroduction + asked(kContinue, 2) + asked(kDress) + asked(kPill), 1},
    {"left-over lines serve the later questions", "x\ny\nn\n",
     kIntroduction + asked(kContinue, 2) + asked(kDress) + asked(kPill), 1},
    {"no input at all", "", kIntroduction + asked(kContinue), 1},
    {"input ends while the prompt comes again", "x\n\n", kIntroduction + asked(kContinue, 3), 1},
    {"input ends before the blue pill", "y\ny\ny\n",
     kIntroduction + asked(kContinue) + asked(kDress) + asked(kPill) + asked(kViagra), 1},
    {"input ends before the last question", "y\ny\ny\nn\n",
     kIntroduction + asked(kContinue) + asked(kDress) + asked(kPill) + asked(kViagra) +
         asked(kDejavu),
     1},
};

TEST(Dialogue, RunsEachScriptFromAFileAndFromAPipe) {
  for (const Script& script : kScripts) {
    for (const Input in : {Input::kFile, Input::kPipe}) {
      SCOPED_TRACE(testing::Message()
                   << script.what << (in == Input::kFile ? ", from a file" : ", from a pipe"));
      const Outcome run = runQuiz(script.input, in);
      EXPECT_EQ(run.out, script.output);
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.exitCode, script.exitCode);
    }
  }
}

TEST(Dialogue, GoesOnToItsEndWhenOutputFails) {
  for (const Output out : {Output::kFull, Output::kClosed, Output::kNoReader}) {
    SCOPED_TRACE(static_cast<int>(out));
    const Outcome run = runQuiz("x\ny\ny\ny\nn\ny\n", Input::kFile, out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

TEST(Dialogue, TreatsAnUnreadableInputAsItsEnd) {
  for (const Input in : {Input::kClosed, Input::kDirectory}) {
    SCOPED_TRACE(static_cast<int>(in));
    const Outcome run = runQuiz("", in);
    EXPECT_EQ(run.out, kIntroduction + asked(kContinue));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 1);
  }
}

}  // namespace
