/*
 * Starts a program with posix_spawn, waits for it and reports the elapsed time with the child's
 * own peak memory. The constructors fix the environment and output redirection once, and each run
 * reuses them. The children see only the variables listed here, not those of the calling process.
 */
#include "program_runs.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace jubilaire {

ProgramRuns::ProgramRuns() : ProgramRuns(std::vector<std::string>{"LANG=C.UTF-8"}) {}

ProgramRuns::ProgramRuns(const std::string& libfaketime, const std::string& fakeTime)
    : ProgramRuns(std::vector<std::string>{"LD_PRELOAD=" + libfaketime, "FAKETIME=@" + fakeTime, "LANG=C.UTF-8"}) {}

ProgramRuns::ProgramRuns(std::vector<std::string> environment) : env_(std::move(environment)) {
  // These pointers lead into the strings of env_, which must not change from here on.
  for (auto& e : env_) envp_.push_back(e.data());
  envp_.push_back(nullptr);
  posix_spawn_file_actions_init(&actions_);
  posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
}

ProgramRuns::~ProgramRuns() { posix_spawn_file_actions_destroy(&actions_); }

Run ProgramRuns::run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  // posix_spawn does not search PATH, so the first argument must be the program's path.
  if (posix_spawn(&pid, argv[0], &actions_, nullptr, argv.data(), envp_.data()) != 0) return {};
  int status;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), usage.ru_maxrss};
}

bool haveLibfaketime(const std::string& path) {
  if (!path.empty() && access(path.c_str(), R_OK) == 0) return true;
  std::printf("needs libfaketime (Debian package libfaketime), found when building\n");
  return false;
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  // An even count takes the upper middle: of 60 values, index 30, the 31st smallest. The list must
  // not be empty.
  return values[values.size() / 2];
}

}  // namespace jubilaire
