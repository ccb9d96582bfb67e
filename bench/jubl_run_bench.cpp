// Time and peak memory of whole JUBL runs on Canada Day 2020 (clock set by
// libfaketime), against the least a program can do to write the same three
// bulletins durably (minimal_writer), run in pairs so that the machine's load
// weighs on both alike.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "scratch.h"

extern char** environ;

namespace {

constexpr int pairs = 60;
constexpr const char* libfaketime = LIBFAKETIME;  // found when building
constexpr long memoryBudgetKiB = 8 * 1024;
constexpr double timeBudget = 1.1;

struct Run {
  double seconds = 0;
  long peakKiB = 0;
};

class Runner {
 public:
  Runner() {
    env_ = {std::string("LD_PRELOAD=") + libfaketime, "FAKETIME=@2020-07-01 06:00:00", "LANG=C.UTF-8"};
    for (auto& e : env_) envp_.push_back(e.data());
    envp_.push_back(nullptr);
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  ~Runner() { posix_spawn_file_actions_destroy(&actions_); }

  // One run of the program, its output thrown away; nullopt-like zero time when
  // it cannot be started.
  Run run(const char* program) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program, &actions_, nullptr, argv, envp_.data()) != 0) return {};
    int status;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), usage.ru_maxrss};
  }

 private:
  std::vector<std::string> env_;
  std::vector<char*> envp_;
  posix_spawn_file_actions_t actions_;
};

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

int main() {
  if (*libfaketime == 0 || access(libfaketime, R_OK) != 0) {
    std::printf("needs libfaketime (Debian package libfaketime), found when building\n");
    return 1;
  }
  jubilaire::enterScratchDirectory();
  Runner runner;
  runner.run(MINIMAL_WRITER_PATH);
  runner.run(JUBL_PATH);
  std::vector<double> ratios, minimalTimes, jublTimes;
  long peakKiB = 0;
  for (int i = 0; i < pairs; ++i) {
    const Run minimal = runner.run(MINIMAL_WRITER_PATH);
    const Run jubl = runner.run(JUBL_PATH);
    if (minimal.seconds <= 0 || jubl.seconds <= 0) {
      std::printf("a program could not be started\n");
      return 1;
    }
    ratios.push_back(jubl.seconds / minimal.seconds);
    minimalTimes.push_back(minimal.seconds);
    jublTimes.push_back(jubl.seconds);
    peakKiB = std::max(peakKiB, jubl.peakKiB);
  }
  const double ratio = median(ratios);
  std::printf("minimal writer: %.3f ms a run (median)\n", median(minimalTimes) * 1e3);
  std::printf("JUBL:           %.3f ms a run (median), peak %ld KiB\n", median(jublTimes) * 1e3, peakKiB);
  std::printf("time ratio %.2f, median of %d pairs (budget %.1f: %s); peak memory budget %ld KiB: %s\n", ratio, pairs,
              timeBudget, ratio <= timeBudget ? "met" : "MISSED", memoryBudgetKiB,
              peakKiB < memoryBudgetKiB ? "met" : "MISSED");
  return ratio <= timeBudget && peakKiB < memoryBudgetKiB ? 0 : 1;
}
