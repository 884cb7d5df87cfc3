// peak_rss PROGRAM ARGS...: runs the program and prints its peak resident memory (the kernel's
// high-water mark, VmHWM at its exit, from wait4) and its wall time. This launcher is small: a
// child started straight from a large process (a script holding its inputs) would count the
// parent's pages in its peak until its exec.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) return 127;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return 127;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "peak_kib %ld\nseconds %.6f\nstatus %d\n", usage.ru_maxrss, seconds,
               WIFEXITED(status) ? WEXITSTATUS(status) : 128);
  return 0;
}
