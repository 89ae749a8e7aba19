#pragma once

#include <string_view>

// Returns the next line of standard input: its bytes up to and including the
// next line feed or, where the input ends or fails first, the bytes that came
// before that. An empty result means that no line could be had: not one byte
// arrived, or the line outgrew the memory there is (its front is dropped).
//
// One 4,096-byte buffer serves every call of the process: bytes read beyond
// the line wait there for the next call. When the buffer holds no line feed,
// one read(2) fills as much of its free room as the input delivers at once, so
// a line that has arrived is handed out without waiting for more. A longer
// line is gathered whole, in time linear in its length, in memory that the
// next call frees. An interrupted read is repeated, and a non-blocking
// standard input is waited on with poll(2). EOF is not sticky: the next call
// reads again.
//
// The result stays valid until the next call.
std::string_view readLine();
