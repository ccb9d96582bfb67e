#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {
namespace {

// As many cells as textCells makes: a stray continuation byte first is a cell
// of its own, and one later belongs to the cell before it.
TEST(Utf8Cells, CountsAsManyCellsAsItMakes) {
  const std::string_view texts[] = {"",
                                    "a",
                                    "a█ ▀",
                                    "\x80",
                                    "\x80\x80"
                                    "a",
                                    "a\x80"
                                    "b",
                                    "é\xE2\x94",
                                    "\xE2"};
  for (const std::string_view text : texts) EXPECT_EQ(cellCount(text), textCells(text).size()) << text;
}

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
