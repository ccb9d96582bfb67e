#pragma once

#include <spawn.h>

#include <string>
#include <vector>

namespace jubilaire {

struct Run {
  double seconds = 0;  // 0 when the program could not be started
  long peakKiB = 0;
};

// Runs programs with their output thrown away, timing each run and taking its
// peak resident memory: on the real clock, or with the clock set by libfaketime.
class ProgramRuns {
 public:
  ProgramRuns();
  ProgramRuns(const std::string& libfaketime, const std::string& fakeTime);
  ~ProgramRuns();
  ProgramRuns(const ProgramRuns&) = delete;
  ProgramRuns& operator=(const ProgramRuns&) = delete;

  Run run(const std::vector<std::string>& arguments);

 private:
  explicit ProgramRuns(std::vector<std::string> environment);

  std::vector<std::string> env_;
  std::vector<char*> envp_;
  posix_spawn_file_actions_t actions_;
};

double median(std::vector<double> values);

// Whether libfaketime is at the path found when building; says so when not.
bool haveLibfaketime(const std::string& path);

}  // namespace jubilaire
