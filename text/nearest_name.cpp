/*
 * Finds the candidate closest to a word by scoring each with an edit distance and keeping the
 * lowest score below a cutoff.
 */
#include "nearest_name.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace jubilaire {

namespace {

// Levenshtein distance, one row at a time.
size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), size_t{0});
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // Saved before the overwrite, because the next column needs the previous row's value as its
      // diagonal.
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string_view nearestName(std::string_view word, std::span<const std::string_view> names) {
  std::string_view nearest;
  // One more than the distance accepted, as the test is strict: 7 letters allow 3 edits. On a tie
  // the earlier name stays.
  size_t best = std::max<size_t>(word.size() / 2, 1) + 1;
  for (const std::string_view name : names) {
    if (const size_t distance = editDistance(word, name); distance < best) {
      best = distance;
      nearest = name;
    }
  }
  return nearest;
}

}  // namespace jubilaire
