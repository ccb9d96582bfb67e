/*
 * Checks the three-row letter style, from single glyphs up to whole words. The glyph tests fix
 * widths, permitted marks and a few exact rows, and the last test lays out phrases with rowSpans
 * and compares the columns each row covers.
 */
#include "three_row_style.h"

#include "art_spans.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace jubilaire {
namespace {

const std::set<std::string> blockMarks{"█", "▀", "▄"};

TEST(ThreeRowStyle, GlyphsAreOneToFiveColumnsOfBlockMarks) {
  for (const auto& [capital, rows] : threeRowStyle().glyphs) {
    ASSERT_EQ(rows.size(), 3u) << capital;
    const std::size_t width = textCells(rows[0]).size();
    EXPECT_GE(width, 1u) << capital;
    EXPECT_LE(width, 5u) << capital;
    // Gathers marks over all three rows: a column counts as marked once any row has a mark in it.
    std::vector<bool> columnMarked(width, false);
    for (std::size_t row = 0; row < 3; ++row) {
      const auto cells = textCells(rows[row]);
      // Must stop the test on a mismatch, because the loop below indexes both the cells and
      // columnMarked up to width.
      ASSERT_EQ(cells.size(), width) << capital << " row " << row + 1;
      for (std::size_t column = 0; column < width; ++column) {
        EXPECT_TRUE(cells[column] == " " || blockMarks.contains(cells[column])) << capital;
        columnMarked[column] = columnMarked[column] || cells[column] != " ";
      }
    }
    // A blank column inside a letter would read as the gap between two.
    EXPECT_EQ(std::count(columnMarked.begin(), columnMarked.end(), false), 0) << capital;
  }
}

TEST(ThreeRowStyle, BarsAndFeetUseTheirHalfBlocks) {
  EXPECT_EQ(threeRowStyle().glyphs.at('T')[0], "▀▀█▀▀");
  EXPECT_EQ(threeRowStyle().glyphs.at('O')[0], "▄▀▀▄");
  EXPECT_EQ(threeRowStyle().glyphs.at('E')[2], "█▄▄");
  EXPECT_EQ(threeRowStyle().glyphs.at('O')[2], "▀▄▄▀");
}

// The expected spans follow the letter shapes: THANKSGIVING starts at 12 with T's bar "▀▀█▀▀",
// whose stem is its third column, so the lower rows begin at 14.
TEST(ThreeRowStyle, BulletinWordsSpanTheirColumns) {
  EXPECT_EQ(rowSpans(threeRowStyle(), "EASTER WEEKEND", 3, 9), (std::vector<Span>{{9, 71}, {9, 71}, {9, 71}}));
  EXPECT_EQ(rowSpans(threeRowStyle(), "CIVIC HOLIDAY", 4, 14), (std::vector<Span>{{14, 67}, {14, 65}, {14, 65}}));
  EXPECT_EQ(rowSpans(threeRowStyle(), "THANKSGIVING", 1, 12), (std::vector<Span>{{12, 66}, {14, 66}, {14, 66}}));
}

}  // namespace
}  // namespace jubilaire
