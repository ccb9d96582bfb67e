/*
 * Compares five holiday bulletins with a table of what their screens must show. Each row of
 * movableCases feeds the parameterized tests, which either play the ANSI lines into an AnsiScreen
 * and look at its cells, or read the raw lines for their cursor moves and endings. The cut rules
 * of packed lines have a plain test that walks the table itself, since they hold just for rows
 * marked packed.
 */
#include "ansi_screen.h"
#include "art_checks.h"
#include "bulletins.h"
#include "four_row_style.h"
#include "three_row_style.h"

#include <gtest/gtest.h>

#include <regex>

namespace jubilaire {
namespace {

// Text outside the letters: its marks from `column` on, in `foreground`.
struct ScreenText {
  // Rows and columns count from 1, as in cursor positions.
  int row;
  int column;
  std::string text;
  int foreground;
};

struct MovableCase {
  std::string name;
  ArtPlacement art;  // the screen shows the art in the ASCII version's columns
  // Set where the ANSI lines must keep the length and cut rules of
  // PackedLinesFitAndBridgeTheirCuts.
  bool packed;
  std::pair<int, int> asciiColumns;  // the screen columns that show the ASCII lines as they are
  std::vector<ScreenText> texts;
};

void PrintTo(const MovableCase& c, std::ostream* os) { *os << c.name; }

// Copied into movableCases at start-up, so it must stay defined above it: objects at namespace
// scope in one source file are initialised in order of definition.
const std::vector<ScreenText> victoriaDayBoxAndRays{
    {1, 14, "┌─────────────────┐", 2},
    {2, 11, "│", 4}, {2, 12, "┌─┤", 2}, {2, 16, "Have a great...", 15},
    {2, 32, "├────────────────────────────────────┐", 2}, {2, 70, "│", 4},
    {3, 7, "\\", 4}, {3, 12, "│ └─────────────────┘", 2}, {3, 69, "│", 2}, {3, 74, "/", 4},
    {4, 9, "\\ │", 12}, {4, 12, "│", 2}, {4, 69, "│", 2}, {4, 70, "│ /", 12},
    {5, 6, "─", 4}, {5, 9, "─", 12}, {5, 11, "·", 14}, {5, 12, "│", 2},
    {5, 69, "│", 2}, {5, 70, "·", 14}, {5, 72, "─", 12}, {5, 75, "─", 4},
    {6, 9, "/ │", 12}, {6, 12, "│", 2}, {6, 69, "│", 2}, {6, 70, "│ \\", 12},
    {7, 7, "/", 4}, {7, 12, "│", 2}, {7, 69, "│", 2}, {7, 74, "\\", 4},
    {8, 11, "│", 4}, {8, 12, "└────────────────────────────────────────────────────────┘", 2}, {8, 70, "│", 4},
};

// A colour function gets the row and the letter, both from 0. Those that index a list have no
// bounds check, so the list needs an entry for each row of the style. The Victoria Day comparison
// covers columns 12 to 69, the box with its edges; the rays lie outside it.
const std::vector<MovableCase> movableCases{
    {"Easter", {&easterBulletin, &threeRowStyle(), "EASTER WEEKEND", 3, 3, 3, 9, noShift,
     [](int row, int) { return std::vector<int>{15, 11, 3}[row]; }, 0}, true, {1, 80},
     {{1, 32, "─", 3}, {1, 33, "─", 11}, {1, 35, "Have a great", 15}, {1, 48, "─", 11}, {1, 49, "─", 3}}},
    {"VictoriaDay", {&victoriaDayBulletin, &fourRowStyle(), "VICTORIA DAY", 4, 4, 4, 14, noShift,
     [](int row, int) { return std::vector<int>{15, 10, 10, 2}[row]; }, 0}, false, {12, 69}, victoriaDayBoxAndRays},
    {"CivicHoliday", {&civicHolidayBulletin, &threeRowStyle(), "CIVIC HOLIDAY", 4, 2, 2, 14, noShift,
     [](int row, int) { return std::vector<int>{3, 9, 1}[row]; }, 0}, true, {1, 80}, {{1, 34, "Have a great", 11}}},
    {"LabourDay", {&labourDayBulletin, &fourRowStyle(), "LABOUR DAY", 6, 2, 2, 16, noShift,
     [](int row, int) { return row < 2 ? 12 : 4; }, 0}, true, {1, 80}, {{1, 36, "Happy...", 4}}},
    {"Thanksgiving", {&thanksgivingBulletin, &threeRowStyle(), "THANKSGIVING", 1, 3, 3, 12, noShift,
     [](int, int letter) { return letter % 2 == 0 ? 6 : 4; }, 0}, true, {1, 80},
     {{1, 32, "─", 4}, {1, 33, "─", 12}, {1, 35, "Have a great", 15}, {1, 48, "─", 12}, {1, 49, "─", 4}}},
};

class MovableBulletinArt : public testing::TestWithParam<MovableCase> {};

TEST_P(MovableBulletinArt, ScreenShowsTheAsciiLettersInTheirColours) { expectArtShown(GetParam().art); }

TEST_P(MovableBulletinArt, HeadlinesFramesAndRaysTakeTheirColours) {
  const MovableCase& c = GetParam();
  const AnsiScreen screen(c.art.bulletin->ansiLines);
  for (const ScreenText& t : c.texts) {
    // Split into cells, not bytes, because a box-drawing mark takes three bytes in UTF-8 but one
    // column.
    const auto cells = textCells(t.text);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      const auto cell = screen.cell(t.row, t.column + i);
      EXPECT_EQ(cell.character, cells[i]) << "row " << t.row << " column " << t.column + i;
      if (cells[i] != " ") {
        EXPECT_EQ(cell.foreground, t.foreground) << "row " << t.row << " column " << t.column + i;
      }
    }
  }
}

TEST_P(MovableBulletinArt, ScreenRowsShowTheAsciiLines) {
  const MovableCase& c = GetParam();
  const AnsiScreen screen(c.art.bulletin->ansiLines);
  const auto [first, last] = c.asciiColumns;
  for (std::size_t line = 0; line < c.art.bulletin->asciiLines.size(); ++line) {
    auto ascii = textCells(readableText(c.art.bulletin->asciiLines[line]));
    // Stops here if the line reaches past the compared columns, so the resize below pads and never
    // cuts. The padding makes the screen prove blank after the line's end too.
    ASSERT_LE(ascii.size(), static_cast<std::size_t>(last)) << "line " << line + 1;
    ascii.resize(AnsiScreen::columns, " ");
    const auto shown = textCells(screen.rowText(static_cast<int>(line) + 1));
    for (int column = first; column <= last; ++column) {
      EXPECT_EQ(shown[column - 1], ascii[column - 1]) << "line " << line + 1 << " column " << column;
    }
  }
}

// Runs of five or more blanks are cursor forwards; shorter forwards only
// reach a row's indentation.
TEST_P(MovableBulletinArt, BlankRunsAreCursorForwards) {
  // Matches forwards of one to four columns; a forward of 12 does not match, as its second digit
  // stands where the C should be.
  const std::regex shortForward("\033\\[[1-4]C");
  for (const auto& line : GetParam().art.bulletin->ansiLines) {
    const std::string text = readableText(line);
    EXPECT_EQ(text.find("     "), std::string::npos) << text;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), shortForward); m != std::sregex_iterator(); ++m) {
      // A short forward may open the line or directly follow a cursor position, which ends in H.
      const std::string before = text.substr(0, static_cast<std::size_t>(m->position()));
      EXPECT_TRUE(before.empty() || before.ends_with("H")) << text;
    }
  }
}

// A packed line ends either where the next one positions the cursor or with
// a save that the next line restores.
TEST(MovableBulletinArt, PackedLinesFitAndBridgeTheirCuts) {
  // Finds a line that opens by placing the cursor in column 1 of some row.
  const std::regex rowStart("^\033\\[[0-9]+;1H");
  for (const MovableCase& c : movableCases) {
    if (!c.packed) continue;
    SCOPED_TRACE(c.name);
    const auto& lines = c.art.bulletin->ansiLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Counts bytes, escape sequences included.
      EXPECT_LE(lines[i].size(), 80u) << readableText(lines[i]);
      if (i + 1 < lines.size()) {
        const bool cut = lines[i].ends_with("\033[s");
        // Save and restore must come in pairs: a restore without a save would jump to a stale
        // position, and a save without a restore would leave the row unfinished.
        EXPECT_EQ(lines[i + 1].starts_with("\033[u"), cut) << readableText(lines[i + 1]);
        EXPECT_TRUE(cut || std::regex_search(lines[i + 1], rowStart)) << readableText(lines[i + 1]);
      }
    }
  }
}

TEST_P(MovableBulletinArt, AsciiLinesEndWithoutBlanksAndAnsiWithAReset) {
  const HolidayBulletin& b = *GetParam().art.bulletin;
  for (const auto& line : b.asciiLines) {
    EXPECT_FALSE(line.ends_with(' ')) << readableText(line);
  }
  // The last line resets the attributes so that the bulletin's colours do not run into whatever is
  // printed next.
  EXPECT_TRUE(b.ansiLines.back().ends_with("\033[0m"));
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(MovableDates, MovableBulletinArt, testing::ValuesIn(movableCases),
                         [](const testing::TestParamInfo<MovableCase>& info) { return info.param.name; });

}  // namespace
}  // namespace jubilaire
