/*
 * Checks each listed holiday's description against what its rendered bulletin shows. laidOutRows
 * gives the expected cells for a format, which describedCells spreads over an 80-column grid;
 * renderedBulletin gives the lines to compare. The ASCII lines are compared as text, while the
 * ANSI lines first run through AnsiScreen, so the test depends on the resulting picture and not on
 * which escape codes draw it.
 */
#include "all_bulletins.h"
#include "ansi_screen.h"
#include "bulletin_layout.h"
#include "rendered_bulletin.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <optional>

namespace jubilaire {
namespace {

// Holds a function, not a finished description, so each description is built inside its own test.
struct DescriptionCase {
  const char* name;
  BulletinDescription (*description)();
};

void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

// What a format's layout puts in a cell: a character, and within a piece its colours.
struct DescribedCell {
  // A cell that no piece covers keeps these defaults: a blank, with no colours to check.
  std::string character = " ";
  std::optional<Piece> piece;
};

// The cells of each laid-out row, in the order the format draws the rows.
std::vector<std::vector<DescribedCell>> describedCells(const std::vector<LaidRow>& rows) {
  std::vector<std::vector<DescribedCell>> grid;
  for (const LaidRow& row : rows) {
    std::vector<DescribedCell> cells(AnsiScreen::columns);
    for (const PlacedPiece& p : row.pieces) {
      const auto text = textCells(p.piece.text);
      for (std::size_t i = 0; i < text.size(); ++i) {
        // Piece columns count from 1 and the grid from 0. The index is not checked, so a piece has
        // to end by column 80.
        cells[static_cast<std::size_t>(p.piece.column - 1) + i] = {text[i], p.piece};
      }
    }
    grid.push_back(cells);
  }
  return grid;
}

class BulletinDescriptions : public testing::TestWithParam<DescriptionCase> {};

// The plain text lines and the ANSI screen both show what the description
// places, cell for cell, the screen in the described colours.
TEST_P(BulletinDescriptions, AsciiAndAnsiShowTheDescribedCells) {
  const BulletinDescription description = GetParam().description();
  // Rendering comes before the grids are built: it throws for a piece that runs off the screen,
  // which describedCells would write past the end of its row.
  const HolidayBulletin bulletin = renderedBulletin(description);
  const auto ascii = describedCells(laidOutRows(description, TextFormat::Ascii));
  // Fatal, because the loop below indexes both lists by the same line number.
  ASSERT_EQ(bulletin.asciiLines.size(), ascii.size());
  for (std::size_t line = 0; line < ascii.size(); ++line) {
    auto shown = textCells(readableText(bulletin.asciiLines[line]));
    // Lines may stop at their last character, so the rest is filled with blanks to match the
    // grid's 80 cells.
    shown.resize(AnsiScreen::columns, " ");
    for (std::size_t column = 0; column < shown.size(); ++column) {
      EXPECT_EQ(shown[column], ascii[line][column].character) << "ASCII line " << line + 1 << " column " << column + 1;
    }
  }
  const AnsiScreen screen(bulletin.ansiLines);
  const auto rows = laidOutRows(description, TextFormat::Ansi);
  const auto ansi = describedCells(rows);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (int column = 1; column <= AnsiScreen::columns; ++column) {
      const DescribedCell& described = ansi[i][static_cast<std::size_t>(column - 1)];
      // The screen row comes from the laid-out row itself, since i only counts the rows in drawing
      // order.
      const auto cell = screen.cell(rows[i].row, column);
      const std::string where = "screen row " + std::to_string(rows[i].row) + " column " + std::to_string(column);
      EXPECT_EQ(cell.character, described.character) << where;
      if (!described.piece) continue;
      // The foreground of a blank cannot be seen, but its background can, so the background is
      // compared for blanks inside a piece as well.
      if (cell.character != " ") {
        EXPECT_EQ(cell.foreground, described.piece->colour) << where;
      }
      EXPECT_EQ(cell.background, described.piece->background) << where;
    }
  }
}

// The names become part of the test names, so they must be unique and hold no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(EveryHoliday, BulletinDescriptions,
                         testing::Values(DescriptionCase{"Anniversary", anniversaryDescription},
                                         DescriptionCase{"RemembranceDay", remembranceDayDescription},
                                         DescriptionCase{"SeasonsGreetings", seasonsGreetingsDescription},
                                         DescriptionCase{"NewYearsDay", newYearsDayDescription},
                                         DescriptionCase{"CanadaDay", canadaDayDescription},
                                         DescriptionCase{"Easter", easterDescription},
                                         DescriptionCase{"VictoriaDay", victoriaDayDescription},
                                         DescriptionCase{"CivicHoliday", civicHolidayDescription},
                                         DescriptionCase{"LabourDay", labourDayDescription},
                                         DescriptionCase{"Thanksgiving", thanksgivingDescription}),
                         [](const testing::TestParamInfo<DescriptionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace jubilaire
