/*
 * Holds every piece of text the quiz prints as a string constant: an introduction built from a
 * heading and two paragraphs, the input prompt, five yes-or-no questions and two closing answers.
 * As inline variables, each constant is one object shared by every test file that includes the
 * header.
 */
#pragma once

// What the quiz prints, written out here a second time so that the tests hold
// the program to the exact bytes.

#include <string>

inline const std::string kLately =
    "Lately scientists have theorized that we might live in a computer simulation. Astrophysicist Orvalindt have put the odds at 50-50 that our entire existence is a program on someone else\xE2\x80\x99s hard drive.";
inline const std::string kExplanation =
    "This application will help you to find out if you're living in a computer simulation, or in the real world. Please answer the following questions to get your answer.";
// Built at start-up by concatenation, so kLately and kExplanation must stay defined above it in
// this header; that order is what makes the language initialize them first.
inline const std::string kIntroduction =
    "VERIMORPHASCOPE\n-----------------\n" + kLately + "\n\n" + kExplanation + "\n\n";

// Ends in a blank and no line feed, so the answer is typed on the same line.
inline const std::string kPrompt = "Enter answer (y/n): ";

inline const std::string kContinue = "Do you wish to continue?";
inline const std::string kDress = "Have you met a girl in a red dress lately?";
inline const std::string kPill = "Have a stranger offered you a blue and a red pill?";
inline const std::string kViagra = "Was the blue pill a Viagra?";
inline const std::string kDejavu = "Do you often experience d\xC3\xA9j\xC3\xA0 vu's?";

inline const std::string kSimulation =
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

inline const std::string kFleshAndBlood =
    "ANSWER\n"
    "--------\n"
    "You are probably *flesh and blood*.\n"
    "\n"
    "Live, breathe, eat and continue doing human stuff.\n"
    "\n";
