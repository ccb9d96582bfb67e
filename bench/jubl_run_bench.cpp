// Time and peak memory of whole JUBL runs on Canada Day 2020 (clock set by
// libfaketime), against a minimal program that only writes the same three files.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <vector>

#include "scratch.h"

extern char** environ;

namespace {

constexpr int runs = 200;
constexpr const char* libfaketime = LIBFAKETIME;  // found when building
constexpr long memoryBudgetKiB = 8 * 1024;
constexpr double timeBudget = 1.5;

struct Measure {
  double seconds = 0;
  long peakKiB = 0;
};

// Runs the program `runs` times with its output thrown away.
Measure measure(const char* program) {
  std::vector<std::string> env = {std::string("LD_PRELOAD=") + libfaketime, "FAKETIME=@2020-07-01 06:00:00",
                                  "LANG=C.UTF-8"};
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  Measure result;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) {
    pid_t pid;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, envp.data()) != 0) return {};
    int status;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (usage.ru_maxrss > result.peakKiB) result.peakKiB = usage.ru_maxrss;
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

}  // namespace

int main() {
  if (*libfaketime == 0 || access(libfaketime, R_OK) != 0) {
    std::printf("needs libfaketime (Debian package libfaketime), found when building\n");
    return 1;
  }
  jubilaire::enterScratchDirectory();
  const Measure minimal = measure(MINIMAL_WRITER_PATH);
  const Measure jubl = measure(JUBL_PATH);
  const double ratio = jubl.seconds / minimal.seconds;
  std::printf("minimal writer: %.3f ms a run, peak %ld KiB\n", minimal.seconds * 1e3, minimal.peakKiB);
  std::printf("JUBL:           %.3f ms a run, peak %ld KiB\n", jubl.seconds * 1e3, jubl.peakKiB);
  std::printf("time ratio %.2f (budget %.1f: %s), peak memory budget %ld KiB: %s\n", ratio, timeBudget,
              ratio <= timeBudget ? "met" : "MISSED", memoryBudgetKiB,
              jubl.peakKiB < memoryBudgetKiB ? "met" : "MISSED");
  return ratio <= timeBudget && jubl.peakKiB < memoryBudgetKiB ? 0 : 1;
}
