#pragma once

#include <string_view>

// Makes standard input a fresh in-memory file that holds exactly `bytes`, read
// from its start. Unlike a pipe, it never blocks the writer, however large the
// input. Aborts if the file cannot be set up, as nothing can be tested then.
void setStandardInput(std::string_view bytes);
