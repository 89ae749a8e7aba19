#pragma once

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>

// What the tests learn of a running process or thread from /proc, so that
// they order events by what the other side is seen doing, never by sleeping.
// Every wait gives up after 30 seconds, and then fails.

// The system calls in which a task waits for a descriptor with poll(2).
#ifdef SYS_poll
inline constexpr std::initializer_list<long> kPollCalls = {SYS_poll, SYS_ppoll};
#else
inline constexpr std::initializer_list<long> kPollCalls = {SYS_ppoll};
#endif

// Succeeds once `reached` returns true; fails, naming `what`, when the time
// runs out first.
testing::AssertionResult eventually(const std::function<bool()>& reached, std::string_view what);

// Succeeds once task `id` (a process, or a thread of this one) sleeps in one
// of the system calls `calls`. Fails at once where the task has ended, and
// with what was last seen where the time runs out.
testing::AssertionResult waitUntilBlockedIn(pid_t id, std::initializer_list<long> calls);

// The resident memory of process `id`, in bytes; 0 where it cannot be read.
std::size_t residentBytes(pid_t id);
