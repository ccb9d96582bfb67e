#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jubilaire {
namespace {

TEST(Utf8Cells, TrimsBlanksAtTheEnd) {
  EXPECT_EQ(trimTrailingBlanks("  ▄ ▄  "), "  ▄ ▄");
  EXPECT_EQ(trimTrailingBlanks("   "), "");
}

TEST(Utf8Cells, CellsAreCharactersNotBytes) {
  EXPECT_EQ(textCells("a█ ▀"), (std::vector<std::string>{"a", "█", " ", "▀"}));
  EXPECT_EQ(cellCount("a█ ▀é"), 5u);
  EXPECT_EQ(cellCount(""), 0u);
}

}  // namespace
}  // namespace jubilaire
