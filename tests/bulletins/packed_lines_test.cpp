/*
 * Checks how packLines cuts a stream of rows into lines of at most 80 cells: inside a row with a
 * cursor save and restore, between rows without them.
 */
#include "packed_lines.h"

#include <gtest/gtest.h>

namespace jubilaire {
namespace {

// Skips UTF-8 continuation bytes, so "█" counts as one; escape sequences count in full.
std::size_t cellCount(const std::string& line) {
  std::size_t count = 0;
  for (const char c : line) {
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }
  return count;
}

TEST(PackedLines, PackedLinesBridgeCutsInsideARow) {
  const std::string row(70, 'x');
  // 6 for the position, 70 letters, the block and 3 for the save make exactly 80.
  const auto lines = packLines("\033[2;1H" + row + "█\033[31m" + row + "\033[3;1H" + row + "\033[0m");
  for (const auto& line : lines) {
    EXPECT_LE(cellCount(line), 80u) << line;
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "\033[2;1H" + row + "█\033[s",
                       "\033[u\033[31m" + row,
                       "\033[3;1H" + row + "\033[0m",
                   }));
}

TEST(PackedLines, PackedRowIsNeverCutBeforeItsFirstMark) {
  const std::string row(70, 'x');
  EXPECT_EQ(packLines("\033[2;1H" + row + "\033[3;1H\033[9C\033[0;35my"),
            (std::vector<std::string>{"\033[2;1H" + row, "\033[3;1H\033[9C\033[0;35my"}));
}

}  // namespace
}  // namespace jubilaire
