/*
 * Checks the heavy letter style's glyphs for shape and stroke weight. Each test walks the style's
 * glyph table and splits rows into cells, so that multibyte block marks count as one column. The
 * stroke test reduces a row to the lengths of its unbroken marks; N is left out there and has a
 * test of its own.
 */
#include "heavy_style.h"

#include <gtest/gtest.h>

#include "utf8_cells.h"

namespace jubilaire {
namespace {

// The lengths of the runs of marks in a row.
std::vector<std::size_t> markRuns(const std::string& row) {
  // A blank closes the current run and the next mark opens a new one: "██ █" gives 2 and 1, and a
  // blank row gives none.
  std::vector<std::size_t> runs;
  bool inRun = false;
  for (const auto& cell : textCells(row)) {
    if (cell == " ") {
      inRun = false;
    } else if (inRun) {
      ++runs.back();
    } else {
      runs.push_back(1);
      inRun = true;
    }
  }
  return runs;
}

TEST(HeavyStyle, GlyphsAreFiveRowsOfOneToFiveColumnsOfBlocks) {
  // The loop after this one checks whatever glyphs exist and would pass on an empty table, so the
  // required letters are looked up first.
  for (const char capital : std::string("NORTHGABLE")) {
    ASSERT_TRUE(heavyStyle().glyphs.contains(capital)) << capital;
  }
  for (const auto& [capital, rows] : heavyStyle().glyphs) {
    ASSERT_EQ(rows.size(), 5u) << capital;
    const std::size_t width = textCells(rows[0]).size();
    EXPECT_GE(width, 1u) << capital;
    EXPECT_LE(width, 5u) << capital;
    for (const auto& row : rows) {
      const auto cells = textCells(row);
      EXPECT_EQ(cells.size(), width) << capital;
      for (const auto& cell : cells) {
        EXPECT_TRUE(cell == " " || cell == "█" || cell == "▄" || cell == "▀") << capital;
      }
    }
  }
}

// Only N's diagonal, which needs a counter on each side, thins its stems.
TEST(HeavyStyle, StrokesAreTwoCellsWide) {
  for (const auto& [capital, rows] : heavyStyle().glyphs) {
    if (capital == 'N') {
      continue;
    }
    for (const auto& row : rows) {
      for (const std::size_t run : markRuns(row)) {
        EXPECT_GE(run, 2u) << capital << " \"" << row << "\"";
      }
    }
  }
}

TEST(HeavyStyle, NKeepsBothStemsFullHeight) {
  for (const auto& row : heavyStyle().glyphs.at('N')) {
    const auto cells = textCells(row);
    EXPECT_EQ(cells.front(), "█") << row;
    EXPECT_EQ(cells.back(), "█") << row;
  }
}

}  // namespace
}  // namespace jubilaire
