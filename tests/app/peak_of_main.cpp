// peak_of REPORT_FD PROGRAM [ARGUMENT...]
// Runs PROGRAM with this process's descriptors (REPORT_FD aside), waits for
// it, writes its peak resident memory in kilobytes and a line feed on
// REPORT_FD, and exits with its status (128 + the signal that ended it).
//
// A child's peak counts the memory of the process it was started from (the
// kernel keeps the larger of the two when a program is executed), so a
// test process that has grown would show in the peak of every program it
// starts. This launcher is started fresh and stays small, so the peak of
// the program it starts is the program's own.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: peak_of REPORT_FD PROGRAM [ARGUMENT...]\n", stderr);
    return 127;
  }
  const int report = std::atoi(argv[1]);
  if (fcntl(report, F_SETFD, FD_CLOEXEC) != 0) {
    std::perror("peak_of: report descriptor");
    return 127;
  }
  pid_t pid = 0;
  if (const int error = posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ); error != 0) {
    errno = error;
    std::perror("peak_of: cannot start the program");
    return 127;
  }
  int status = 0;
  struct rusage usage {};
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("peak_of: wait");
      return 127;
    }
  }
  char line[32];
  const int length = std::snprintf(line, sizeof line, "%ld\n", usage.ru_maxrss);
  if (write(report, line, static_cast<std::size_t>(length)) != length) {
    std::perror("peak_of: report");
    return 127;
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}
