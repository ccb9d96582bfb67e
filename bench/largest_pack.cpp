/*
 * Picks the .toml file with the most bytes in a directory, then scans that file line by line as
 * plain text, counting quoted codes, to find its commonest region.
 */
#include "largest_pack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace jubilaire {

namespace {

namespace fs = std::filesystem;

// Each code in the pack's `regions = [...]` lines, with how often it comes.
std::map<std::string, int> regionCounts(const fs::path& pack) {
  std::map<std::string, int> counts;
  std::ifstream in(pack);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("regions")) continue;
    // For `regions = ["A", "B"]` the search resumes after each closing quote; otherwise the `, `
    // between codes would count as a region.
    for (size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open + 1)) {
      const size_t close = line.find('"', open + 1);
      if (close == std::string::npos) break;
      ++counts[line.substr(open + 1, close - open - 1)];
      open = close;
    }
  }
  return counts;
}

}  // namespace

PackRegion largestPackRegion(const std::string& directory) {
  fs::path largest;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory))
    if (entry.path().extension() == ".toml" && (largest.empty() || entry.file_size() > fs::file_size(largest)))
      largest = entry.path();
  if (largest.empty()) return {};
  const std::map<std::string, int> counts = regionCounts(largest);
  // The map is sorted by code and max_element keeps the first maximum, so a tie goes to the lowest
  // code.
  const auto most = std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; });
  return {largest.string(), most == counts.end() ? "" : most->first};
}

}  // namespace jubilaire
