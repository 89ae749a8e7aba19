#pragma once

#include <string_view>

#include "white_space.h"

// What one line of input answers, by the dialogue's rule.
enum class Answer { kNone, kYes, kNo };

// Returns kYes where `line` trims to exactly "y", kNo where it trims to
// exactly "n", and kNone otherwise, exactly as the dialogue decides.
inline Answer answerOf(std::string_view line) {
  const std::string_view answer = trimWhiteSpace(line);
  if (answer == "y") {
    return Answer::kYes;
  }
  if (answer == "n") {
    return Answer::kNo;
  }
  return Answer::kNone;
}
