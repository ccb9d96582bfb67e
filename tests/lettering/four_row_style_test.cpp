/*
 * Checks the four-row letter style at two levels. The glyph tests look at each letter's stored
 * rows: their count, equal widths and permitted marks. The word tests lay out whole phrases
 * through rowSpans and compare the first and last column of every row with fixed numbers, so a
 * change to one glyph's width shows up as shifted columns.
 */
#include "four_row_style.h"

#include "art_spans.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace jubilaire {
namespace {

// The characters each of the four rows may hold besides blanks.
const std::vector<std::set<std::string>> allowedMarks{{"▄"}, {"█", "▄", "▀"}, {"█", "▄", "▀"}, {"▀"}};

// The row count is asserted, not just expected, because the loop below indexes four rows. Widths
// are counted in cells, since a block mark takes several bytes in UTF-8.
TEST(FourRowStyle, GlyphsAreOneToFiveColumnsOfTheirRowsMarks) {
  for (const auto& [capital, rows] : fourRowStyle().glyphs) {
    ASSERT_EQ(rows.size(), 4u) << capital;
    const std::size_t width = textCells(rows[0]).size();
    EXPECT_GE(width, 1u) << capital;
    EXPECT_LE(width, 5u) << capital;
    for (std::size_t row = 0; row < 4; ++row) {
      const auto cells = textCells(rows[row]);
      EXPECT_EQ(cells.size(), width) << capital << " row " << row + 1;
      for (const auto& cell : cells) {
        EXPECT_TRUE(cell == " " || allowedMarks[row].contains(cell)) << capital << " row " << row + 1;
      }
    }
  }
}

// The blank rows still hold one space each, which keeps all four rows the same width.
TEST(FourRowStyle, ApostropheIsOneMarkInTheSecondRow) {
  EXPECT_EQ(fourRowStyle().glyphs.at('\''), (std::vector<std::string>{" ", "▀", " ", " "}));
}

// One phrase with the blanks between its words, the column it starts in and the expected span of
// each row, top row first.
struct WordCase {
  std::string text;
  int wordGap;
  int start;
  std::vector<Span> spans;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.text; }

class FourRowWords : public testing::TestWithParam<WordCase> {};

TEST_P(FourRowWords, RowsSpanTheirColumns) {
  const WordCase& c = GetParam();
  const auto spans = rowSpans(fourRowStyle(), c.text, c.wordGap, c.start);
  // A differing count must stop the test here, as the loop indexes both lists by the same row.
  ASSERT_EQ(spans.size(), c.spans.size());
  for (std::size_t row = 0; row < spans.size(); ++row) {
    EXPECT_EQ(spans[row].first, c.spans[row].first) << c.text << " row " << row + 1;
    EXPECT_EQ(spans[row].last, c.spans[row].last) << c.text << " row " << row + 1;
  }
}

// Rows of one phrase may differ in their ends: "SEASONS GREETINGS" starts in column 1, yet its top
// and bottom rows are expected to span 2 to 76, the middle ones 1 to 77.
INSTANTIATE_TEST_SUITE_P(BulletinWords, FourRowWords,
                         testing::Values(WordCase{"REMEMBRANCE DAY", 4, 5, {{5, 76}, {5, 75}, {5, 74}, {5, 74}}},
                                         WordCase{"SEASONS GREETINGS", 4, 1, {{2, 76}, {1, 77}, {1, 77}, {2, 76}}},
                                         WordCase{"NEW YEAR'S DAY", 4, 10, {{10, 72}, {10, 71}, {10, 70}, {10, 70}}},
                                         WordCase{"CANADA DAY", 5, 17, {{18, 65}, {17, 64}, {17, 63}, {18, 63}}},
                                         WordCase{"VICTORIA DAY", 4, 14, {{14, 67}, {14, 66}, {15, 65}, {16, 65}}},
                                         WordCase{"LABOUR DAY", 6, 16, {{16, 64}, {16, 63}, {16, 62}, {16, 62}}}),
                         [](const testing::TestParamInfo<WordCase>& info) {
                           // GoogleTest allows no blanks or apostrophes in a test name, so only
                           // letters are kept: "NEW YEAR'S DAY" becomes NEWYEARSDAY. Names must
                           // stay distinct after this.
                           std::string name;
                           for (const char c : info.param.text) {
                             if (std::isalpha(static_cast<unsigned char>(c))) {
                               name += c;
                             }
                           }
                           return name;
                         });

}  // namespace
}  // namespace jubilaire
