// Runs one program with standard input read from a file and standard output
// thrown away, and prints what that run cost:
//
//   measure INPUT PROGRAM [ARGUMENT...]
//   => <wall-clock nanoseconds> <peak resident set in KiB> <exit status>
//
// The peak is the child's own ru_maxrss from wait4(2), so neither this program
// nor a shell in between is counted. Exits with 2 if the program cannot be run.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

// Makes `path` opened with `flags` the child's descriptor `target`, or ends
// the child with status 127.
void redirect(const char* path, int flags, int target) {
  const int fd = ::open(path, flags);
  if (fd < 0 || ::dup2(fd, target) < 0) {
    std::perror(path);
    ::_exit(127);
  }
  ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    static_cast<void>(std::fprintf(stderr, "usage: %s INPUT PROGRAM [ARGUMENT...]\n", argv[0]));
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    redirect(argv[1], O_RDONLY, STDIN_FILENO);
    redirect("/dev/null", O_WRONLY, STDOUT_FILENO);
    ::execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    ::_exit(127);
  }
  int status = 0;
  rusage usage = {};
  if (::wait4(child, &status, 0, &usage) < 0) {
    std::perror("wait4");
    return 2;
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
    return 2;
  }
  std::printf(
      "%lld %ld %d\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()),
      usage.ru_maxrss, WEXITSTATUS(status));
  return 0;
}
