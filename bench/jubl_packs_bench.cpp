// Time and peak memory of whole JUBL runs with the three sample holiday packs,
// against runs without them, on Canada Day 2020 (clock set by libfaketime), in
// pairs so that the machine's load weighs on both alike. Both use the rules'
// calendar, which the packs imply.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "program_runs.h"
#include "scratch.h"

namespace {

constexpr int pairs = 60;
constexpr const char* libfaketime = LIBFAKETIME;  // found when building
constexpr const char* packsDirectory = PACKS_DIRECTORY;
constexpr const char* samplePacks[] = {"canada.toml", "quebec.toml", "united-states.toml"};
constexpr long memoryBudgetKiB = 8 * 1024;
constexpr double timeBudget = 1.2;

std::vector<std::string> withPacks() {
  std::vector<std::string> arguments{JUBL_PATH};
  for (const char* pack : samplePacks) arguments.push_back(std::string("--holidays=") + packsDirectory + "/" + pack);
  return arguments;
}

}  // namespace

int main() {
  if (!jubilaire::haveLibfaketime(libfaketime)) return 1;
  jubilaire::enterScratchDirectory();
  jubilaire::ProgramRuns runner(libfaketime, "2020-07-01 06:00:00");
  const std::vector<std::string> without{JUBL_PATH, "--calendar=rules"};
  const std::vector<std::string> with = withPacks();
  runner.run(without);
  if (runner.run(with).seconds <= 0) {
    std::printf("JUBL could not be started\n");
    return 1;
  }
  std::vector<double> ratios, withoutTimes, withTimes;
  long peakKiB = 0;
  for (int i = 0; i < pairs; ++i) {
    const jubilaire::Run plain = runner.run(without);
    const jubilaire::Run packed = runner.run(with);
    ratios.push_back(packed.seconds / plain.seconds);
    withoutTimes.push_back(plain.seconds);
    withTimes.push_back(packed.seconds);
    peakKiB = std::max(peakKiB, packed.peakKiB);
  }
  const double ratio = jubilaire::median(ratios);
  std::printf("JUBL without packs:    %.3f ms a run (median)\n", jubilaire::median(withoutTimes) * 1e3);
  std::printf("JUBL with three packs: %.3f ms a run (median), peak %ld KiB\n", jubilaire::median(withTimes) * 1e3,
              peakKiB);
  std::printf("time ratio %.2f, median of %d pairs (budget %.1f: %s); peak memory budget %ld KiB: %s\n", ratio, pairs,
              timeBudget, ratio <= timeBudget ? "met" : "MISSED", memoryBudgetKiB,
              peakKiB < memoryBudgetKiB ? "met" : "MISSED");
  return ratio <= timeBudget && peakKiB < memoryBudgetKiB ? 0 : 1;
}
