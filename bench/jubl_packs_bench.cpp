// Time and peak memory of whole JUBL runs with the largest sample holiday pack
// and the region it names most often, against runs without packs, on Canada Day
// 2020 (clock set by libfaketime), in pairs so that the machine's load weighs on
// both alike. Both use the rules' calendar, which a pack implies.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "largest_pack.h"
#include "program_runs.h"
#include "scratch.h"

namespace {

constexpr int pairs = 60;
constexpr const char* libfaketime = LIBFAKETIME;  // found when building
constexpr const char* packsDirectory = PACKS_DIRECTORY;
constexpr long memoryBudgetKiB = 8 * 1024;
constexpr double timeBudget = 1.2;

}  // namespace

// Usage: jubl_packs_bench [PACKS-DIRECTORY], the source tree's packs/ by default.
int main(int argc, char** argv) {
  if (!jubilaire::haveLibfaketime(libfaketime)) return 1;
  const std::string directory = argc > 1 ? argv[1] : packsDirectory;
  const jubilaire::PackRegion chosen = jubilaire::largestPackRegion(directory);
  if (chosen.pack.empty() || chosen.region.empty()) {
    std::printf("no sample pack with regions in %s\n", directory.c_str());
    return 1;
  }
  jubilaire::enterScratchDirectory();
  jubilaire::ProgramRuns runner(libfaketime, "2020-07-01 06:00:00");
  const std::vector<std::string> without{JUBL_PATH, "--calendar=rules"};
  const std::vector<std::string> with{JUBL_PATH, "--holidays=" + chosen.pack, "--region=" + chosen.region};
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
  std::printf("JUBL without packs: %.3f ms a run (median)\n", jubilaire::median(withoutTimes) * 1e3);
  std::printf("JUBL with %s, --region=%s: %.3f ms a run (median), peak %ld KiB\n", chosen.pack.c_str(),
              chosen.region.c_str(), jubilaire::median(withTimes) * 1e3, peakKiB);
  std::printf("time ratio %.2f, median of %d pairs (budget %.1f: %s); peak memory budget %ld KiB: %s\n", ratio, pairs,
              timeBudget, ratio <= timeBudget ? "met" : "MISSED", memoryBudgetKiB,
              peakKiB < memoryBudgetKiB ? "met" : "MISSED");
  return ratio <= timeBudget && peakKiB < memoryBudgetKiB ? 0 : 1;
}
