// The whole dialogue of the built quiz, with its answers from a file or a
// pipe, compared byte for byte with its exit status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_quiz.h"
#include "transcript.h"

namespace {

// A question as it shows when its answers come from a file: the question, one
// prompt per line read, then the line feed that ends the last prompt's line.
std::string asked(const std::string& question, int attempts = 1) {
  std::string shown = question + "\n";
  for (int i = 0; i < attempts; ++i) {
    shown += kPrompt;
  }
  return shown + "\n";
}

// The introduction and all five questions, each answered at the first attempt.
const std::string kAllFiveAsked = kIntroduction + asked(kContinue) + asked(kDress) + asked(kPill) +
                                  asked(kViagra) + asked(kDejavu);

struct Script {
  const char* what;
  std::string input;
  std::string output;
  int exitCode;
};

const Script kScripts[] = {
    {"a no to continue ends the run", "n\ny\ny\ny\nn\ny\n", kIntroduction + asked(kContinue), 0},
    {"the one way to the simulation verdict", "y\ny\ny\nn\ny\n", kAllFiveAsked + kSimulation, 0},
    {"a yes to the blue pill rules the simulation out", "y\ny\ny\ny\ny\n",
     kAllFiveAsked + kFleshAndBlood, 0},
    {"a no to the pill skips the blue pill", "y\ny\nn\ny\n",
     kIntroduction + asked(kContinue) + asked(kDress) + asked(kPill) + asked(kDejavu) +
         kFleshAndBlood,
     0},
    {"a no to the red dress still asks the rest", "y\nn\ny\nn\ny\n", kAllFiveAsked + kFleshAndBlood,
     0},
    {"a no to deja vu", "y\ny\ny\nn\nn\n", kAllFiveAsked + kFleshAndBlood, 0},
    {"CR LF, white space and a last line without line feed",
     "y\r\n \t y \r\n\xE3\x80\x80y\xC2\xA0\n\xE2\x80\x83n\xE2\x80\xA8\r\ny",
     kAllFiveAsked + kSimulation, 0},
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
    {"input ends before the last question", "y\ny\ny\nn\n", kAllFiveAsked, 1},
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

TEST(Dialogue, WritesEachTextWholeInOneWrite) {
  const Outcome run = runQuiz("x\nn\n", Input::kFile, Output::kWrites);
  const std::vector<std::string> texts = {
      "VERIMORPHASCOPE\n",
      "-----------------\n",
      kLately + "\n",
      "\n",
      kExplanation + "\n",
      "\n",
      kContinue + "\n",
      kPrompt,
      kPrompt,
      "\n",
  };
  EXPECT_EQ(run.writes, texts);
  EXPECT_EQ(run.exitCode, 0);
}

TEST(Dialogue, ReadsABufferAtATimeAndNothingAfterANo) {
  // One read takes what fits in the 4,096-byte buffer; the no in it ends the
  // run, so the rest of the file is never read.
  const std::string input = "x\nn\n" + std::string(8000, 'y') + "\n";
  EXPECT_EQ(runQuiz(input).inputRead, 4096);
  EXPECT_EQ(runQuiz("n\ny\n").inputRead, 4);
}

TEST(Dialogue, GoesOnToItsEndWhenOutputFails) {
  // A run that reaches its verdict exits with 0, and one whose input then
  // ends before the last answer with 1: either way, every answer was read.
  for (const Output out : {Output::kFull, Output::kClosed, Output::kNoReader}) {
    SCOPED_TRACE(static_cast<int>(out));
    const Outcome complete = runQuiz("x\ny\ny\ny\nn\ny\n", Input::kFile, out);
    EXPECT_EQ(complete.err, "");
    EXPECT_EQ(complete.exitCode, 0);
    const Outcome cut = runQuiz("x\ny\ny\ny\nn\n", Input::kFile, out);
    EXPECT_EQ(cut.err, "");
    EXPECT_EQ(cut.exitCode, 1);
  }
}

TEST(Dialogue, WaitsForRoomInAFullOutput) {
  // Standard output is a non-blocking pipe, full when the quiz starts and
  // drained only once the quiz is seen waiting in poll(2) for room.
  const Outcome run = runQuiz("y\ny\ny\nn\ny\n", Input::kFile, Output::kStalled);
  EXPECT_EQ(run.out, kAllFiveAsked + kSimulation);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(Dialogue, EndsLikeAtTheEndOfInputWhenALineOutgrowsMemory) {
  if (kAddressSanitizer) {
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space at start-up, so the "
                    "quiz cannot start under the limit that this test sets";
  }
  // An endless line, and 64 MiB of address space to gather it in.
  const Outcome run = runQuiz("", Input::kEndless, Output::kPipe, 64 << 20);
  EXPECT_EQ(run.out, kIntroduction + asked(kContinue));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 1);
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
