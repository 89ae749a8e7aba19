#include "proc_state.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 30s;

// The first line of /proc/<id>/<file>, or "" where it cannot be read.
std::string readProc(pid_t id, const char* file) {
  std::ifstream in("/proc/" + std::to_string(id) + "/" + file);
  std::string line;
  std::getline(in, line);
  return line;
}

// The state letter of task `id` ('R', 'S', 'Z', ...), or 0 where it is gone.
char stateOf(pid_t id) {
  // The state follows the command name, which is in parentheses.
  const std::string stat = readProc(id, "stat");
  const std::size_t name = stat.rfind(')');
  return name == std::string::npos || name + 2 >= stat.size() ? '\0' : stat[name + 2];
}

}  // namespace

testing::AssertionResult eventually(const std::function<bool()>& reached, std::string_view what) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!reached()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return testing::AssertionFailure() << "gave up waiting for " << what;
    }
    std::this_thread::sleep_for(1ms);
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult waitUntilBlockedIn(pid_t id, std::initializer_list<long> calls) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    // /proc/<id>/syscall holds the number of the call that a sleeping task
    // is in, or "running".
    const std::string call = readProc(id, "syscall");
    const char state = stateOf(id);
    if (state == 'S' && !call.empty() && call.front() != 'r') {
      const long number = std::stol(call);
      if (std::ranges::find(calls, number) != calls.end()) {
        return testing::AssertionSuccess();
      }
    }
    if (state == '\0' || state == 'Z' || state == 'X') {
      return testing::AssertionFailure() << "task " << id << " ended before it blocked";
    }
    if (call.empty()) {
      return testing::AssertionFailure() << "/proc/" << id << "/syscall cannot be read";
    }
    if (std::chrono::steady_clock::now() > deadline) {
      return testing::AssertionFailure()
             << "task " << id << " never blocked in the call; last seen in state " << state
             << ", system call " << call;
    }
    std::this_thread::sleep_for(1ms);
  }
}

std::size_t residentBytes(pid_t id) {
  // statm: total size, then resident size, in pages.
  std::istringstream statm(readProc(id, "statm"));
  std::size_t total = 0;
  std::size_t resident = 0;
  statm >> total >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}
