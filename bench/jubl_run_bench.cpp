// Time and peak memory of whole JUBL runs on Canada Day 2020 (clock set by
// libfaketime), against the least a program can do to write the same three
// bulletins durably (minimal_writer), run in pairs so that the machine's load
// weighs on both alike.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "program_runs.h"
#include "scratch.h"

namespace {

constexpr int pairs = 60;
constexpr const char* libfaketime = LIBFAKETIME;  // found when building
constexpr long memoryBudgetKiB = 8 * 1024;
constexpr double timeBudget = 1.1;

}  // namespace

int main() {
  if (!jubilaire::haveLibfaketime(libfaketime)) return 1;
  jubilaire::enterScratchDirectory();
  using jubilaire::median;
  jubilaire::ProgramRuns runner(libfaketime, "2020-07-01 06:00:00");
  runner.run({MINIMAL_WRITER_PATH});
  runner.run({JUBL_PATH});
  std::vector<double> ratios, minimalTimes, jublTimes;
  long peakKiB = 0;
  for (int i = 0; i < pairs; ++i) {
    const jubilaire::Run minimal = runner.run({MINIMAL_WRITER_PATH});
    const jubilaire::Run jubl = runner.run({JUBL_PATH});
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
