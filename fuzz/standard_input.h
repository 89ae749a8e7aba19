#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// Makes standard input the read end of a fresh pipe and has a thread of its
// own write `bytes` into it in pieces of `chunkSizes`, used in turn and from the
// first again, or in one piece where there are none, then closes it. Each
// piece goes in only once the pipe is empty, so one read(2) never returns
// bytes of two pieces, and returns a whole piece where it has the room.
// `bytes` must stay valid until endStandardInput(). Aborts if the pipe or the
// thread cannot be set up, as nothing can be tested then.
void startStandardInput(std::string_view bytes, std::span<const std::size_t> chunkSizes);

// Waits until the writer has closed the pipe, telling it first to give up the
// bytes that nobody read, so that a reader that stops early cannot leave it
// waiting.
void endStandardInput();
