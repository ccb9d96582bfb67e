// Time and peak memory of whole JUBL runs on Canada Day 2020 (clock set by
// libfaketime), against the least a program in C can do to write the same three
// bulletins durably (c_writer); beside it, that writer with the shared C++
// library loaded (the least any program on it pays), and JUBL's start-up alone
// (JUBL --version) against an empty C program. Each is run in pairs so that the
// machine's load weighs on both alike.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_runs.h"
#include "scratch.h"

namespace {

constexpr int pairs = 60;
constexpr const char* libfaketime = LIBFAKETIME;  // found when building
constexpr long memoryBudgetKiB = 8 * 1024;
constexpr double timeBudget = 1.15;

struct Pairs {
  double yardstickMedian = 0;
  double programMedian = 0;
  double ratio = 0;  // the median of the pairs' ratios; 0 when a program could not be started
  long peakKiB = 0;
};

// The program against the yardstick, one after the other in each pair.
Pairs runPairs(jubilaire::ProgramRuns& runner, const std::vector<std::string>& yardstick,
               const std::vector<std::string>& program) {
  using jubilaire::median;
  runner.run(yardstick);
  runner.run(program);
  std::vector<double> ratios, yardstickTimes, programTimes;
  Pairs result;
  for (int i = 0; i < pairs; ++i) {
    const jubilaire::Run first = runner.run(yardstick);
    const jubilaire::Run second = runner.run(program);
    if (first.seconds <= 0 || second.seconds <= 0) return {};
    ratios.push_back(second.seconds / first.seconds);
    yardstickTimes.push_back(first.seconds);
    programTimes.push_back(second.seconds);
    result.peakKiB = std::max(result.peakKiB, second.peakKiB);
  }
  result.yardstickMedian = median(yardstickTimes);
  result.programMedian = median(programTimes);
  result.ratio = median(ratios);
  return result;
}

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// JUBL, which ran last, wrote the bytes the C writer writes, or the times compare
// different work.
bool wroteTheYardsticksBytes() {
  const std::string goldens = CANADA_DAY_GOLDENS;
  const std::pair<const char*, const char*> goldenOfFile[] = {
      {"JUBLDT.ASC", "/ASCII.ASC"}, {"JUBLDT.ANS", "/Y.ANS"}, {"JUBLDT.RIP", "/Y.RIP"}};
  for (const auto& [file, golden] : goldenOfFile) {
    if (contentsOf(file) != contentsOf(goldens + golden)) {
      std::printf("JUBL's %s is not the C writer's\n", file);
      return false;
    }
  }
  return true;
}

}  // namespace

int main() {
  if (!jubilaire::haveLibfaketime(libfaketime)) return 1;
  jubilaire::enterScratchDirectory();
  jubilaire::ProgramRuns canadaDay(libfaketime, "2020-07-01 06:00:00");
  const Pairs run = runPairs(canadaDay, {C_WRITER_PATH}, {JUBL_PATH});
  if (run.ratio != 0 && !wroteTheYardsticksBytes()) return 1;
  const Pairs cxx = runPairs(canadaDay, {C_WRITER_PATH}, {C_WRITER_LIBSTDCXX_PATH});
  jubilaire::ProgramRuns realClock;
  const Pairs startUp = runPairs(realClock, {EMPTY_PROGRAM_PATH}, {JUBL_PATH, "--version"});
  if (run.ratio == 0 || cxx.ratio == 0 || startUp.ratio == 0) {
    std::printf("a program could not be started\n");
    return 1;
  }
  std::printf("C writer:        %.3f ms a run (median)\n", run.yardstickMedian * 1e3);
  std::printf("JUBL:            %.3f ms a run (median), peak %ld KiB\n", run.programMedian * 1e3, run.peakKiB);
  std::printf("time ratio %.2f, median of %d pairs (budget %.2f: %s); peak memory budget %ld KiB: %s\n", run.ratio,
              pairs, timeBudget, run.ratio <= timeBudget ? "met" : "MISSED", memoryBudgetKiB,
              run.peakKiB < memoryBudgetKiB ? "met" : "MISSED");
  std::printf("C writer with libstdc++ loaded: %.3f ms a run (median), %.2f times the C writer (median of %d pairs)\n",
              cxx.programMedian * 1e3, cxx.ratio, pairs);
  std::printf("empty C program: %.3f ms a run (median)\n", startUp.yardstickMedian * 1e3);
  std::printf("JUBL --version:  %.3f ms a run (median)\n", startUp.programMedian * 1e3);
  std::printf("start-up ratio %.2f, median of %d pairs\n", startUp.ratio, pairs);
  return run.ratio <= timeBudget && run.peakKiB < memoryBudgetKiB ? 0 : 1;
}
