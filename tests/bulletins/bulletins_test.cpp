/*
 * Replays each holiday bulletin's ANSI lines on an emulated screen and compares the marks and
 * colours with one table of expectations, bulletinCases. The parameterised fixture builds a fresh
 * screen for each test of a case, while the tests that concern just some of the bulletins loop
 * over the table and skip the rest. The checks cover what the screen shows, which escape sequences
 * the raw lines may use to get there, and how the plain ASCII lines agree with it. A new bulletin
 * comes under the checks that apply to it by gaining one table entry.
 */
#include "all_bulletins.h"
#include "ansi_screen.h"
#include "art_checks.h"
#include "four_row_style.h"
#include "heavy_style.h"
#include "three_row_style.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>

namespace jubilaire {
namespace {

// Screen cells outside the letters: on `row`, columns `first` to `last`, the
// marks in `foreground` and every cell on `background`.
struct ColouredSpan {
  // Rows and columns count from 1 and `last` is included, so {1, 3, 19, 3, 0} covers the 17 cells
  // of "Anniversary of...".
  int row;
  int first;
  int last;
  // Colours follow the PC palette, not the SGR digits: SGR 34 reads as 1 and SGR 31 as 4, and bold
  // adds 8, so "0;1;31;41" is 12 on 4.
  int foreground;
  int background;
};

// Text outside the letters: its marks from `column` on, in `foreground`.
struct ScreenText {
  int row;
  int column;
  // Blanks in the text must be blank on the screen too, but their colour is not compared.
  // Backgrounds are left to ColouredSpan.
  std::string text;
  int foreground;
};

// The screen columns `first` to `last` show the ASCII lines `shift` columns
// to the right.
struct AsciiWindow {
  int first;
  int last;
  // With a shift of 1, ASCII column 1 is expected in screen column 2.
  int shift = 0;
};

// The table's designated initialisers must keep this member order; members with a default may be
// left out.
struct BulletinCase {
  std::string name;
  ArtPlacement art;
  // Decides which short cursor forwards isIndentation accepts, and brings the case under the
  // packed line checks.
  bool packed = false;  // else drawn row per line
  std::optional<AsciiWindow> asciiShown = {};  // absent where an outline moves the letter groups apart
  // List a number once: the check asks for exactly one match, so a repeated number would count as
  // not listed.
  std::vector<std::size_t> emptyAsciiLines = {};  // counted from 1
  std::vector<ColouredSpan> spans = {};
  std::vector<ScreenText> texts = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BulletinCase.
void PrintTo(const BulletinCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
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

// victoriaDayBoxAndRays is copied in while this table is initialised, so it has to be defined
// above it. The colour functions count rows and letters from 0: in SEASONS GREETINGS, letter 1
// gets 2 + 8 = 10 in the upper two rows and 2 in the lower two. Where the ASCII window is narrower
// than the screen, the texts cover the rest: VictoriaDay compares columns 12 to 69 and lists the
// rays on either side.
const std::vector<BulletinCase> bulletinCases{
    {.name = "Anniversary",
     .art = {anniversaryBulletin, &heavyStyle(), "NORTHGABLE", 1, 2, 3, 2,
             [](int letter) { return letter < 5 ? 1 : 3; }, [](int, int) { return 15; }, 0},
     .spans = {{1, 3, 19, 3, 0}, {2, 2, 79, 1, 0}, {3, 1, 1, 1, 0}, {3, 32, 32, 1, 0}, {3, 79, 79, 1, 0},
               {4, 78, 79, 1, 0}, {7, 1, 1, 1, 0}, {7, 77, 78, 1, 0}, {8, 2, 76, 1, 0}, {9, 1, 79, 3, 0}}},
    {.name = "RemembranceDay",
     .art = {remembranceDayBulletin, &fourRowStyle(), "REMEMBRANCE DAY", 4, 2, 2, 5, noShift,
             [](int, int) { return 12; }, 4},
     .asciiShown = AsciiWindow{1, 80},
     .spans = {{1, 1, 2, 7, 0}, {1, 3, 78, 12, 4}, {1, 79, 80, 7, 0}, {2, 1, 2, 7, 0}, {2, 3, 78, 12, 4},
               {3, 3, 78, 12, 4}, {4, 3, 78, 12, 4}, {5, 3, 78, 12, 4}, {5, 79, 80, 7, 0}, {6, 3, 78, 12, 4},
               {6, 79, 80, 7, 0}}},
    {.name = "SeasonsGreetings",
     .art = {seasonsGreetingsBulletin, &fourRowStyle(), "SEASONS GREETINGS", 4, 1, 1, 1,
             [](int) { return 1; },
             [](int row, int letter) { return std::vector<int>{4, 2, 7}[letter % 3] + (row < 2 ? 8 : 0); }, 0},
     .asciiShown = AsciiWindow{1, 80, 1},
     // Around the art and in the gap between the words: blanks on black.
     .spans = {{1, 1, 2, 7, 0}, {1, 35, 38, 7, 0}, {1, 78, 80, 7, 0}, {2, 1, 1, 7, 0}, {2, 35, 38, 7, 0},
               {2, 79, 80, 7, 0}, {3, 1, 1, 7, 0}, {3, 35, 38, 7, 0}, {3, 79, 80, 7, 0}, {4, 1, 2, 7, 0},
               {4, 35, 38, 7, 0}, {4, 78, 80, 7, 0}, {5, 1, 80, 7, 0}},
     .texts = {{1, 1, "  ", 7}, {1, 35, "    ", 7}, {1, 78, "   ", 7}, {2, 1, " ", 7}, {2, 35, "    ", 7},
               {2, 79, "  ", 7}, {3, 1, " ", 7}, {3, 35, "    ", 7}, {3, 79, "  ", 7}, {4, 1, "  ", 7},
               {4, 35, "    ", 7}, {4, 78, "   ", 7}, {5, 1, std::string(80, ' '), 7}}},
    {.name = "NewYearsDay",
     .art = {newYearsDayBulletin, &fourRowStyle(), "NEW YEAR'S DAY", 4, 2, 2, 10, noShift,
             [](int row, int) { return row < 2 ? 13 : 5; }, 0},
     .packed = true,
     .asciiShown = AsciiWindow{1, 80},
     .spans = {{1, 35, 35, 5, 0}, {1, 36, 36, 13, 0}, {1, 38, 42, 15, 0}, {1, 44, 44, 13, 0}, {1, 45, 45, 5, 0}}},
    {.name = "CanadaDay",
     .art = {canadaDayBulletin, &fourRowStyle(), "CANADA DAY", 5, 2, 2, 17, noShift,
             [](int, int letter) { return letter % 2 == 0 ? 12 : 15; }, 0},
     .asciiShown = AsciiWindow{1, 80},
     .spans = {{1, 14, 34, 4, 0}, {1, 35, 46, 7, 0}, {1, 47, 68, 4, 0}, {2, 14, 15, 4, 0}, {2, 67, 68, 4, 0},
               {3, 14, 15, 4, 0}, {3, 67, 68, 4, 0}, {4, 15, 15, 4, 0}, {4, 67, 67, 4, 0}, {5, 15, 15, 4, 0},
               {5, 67, 67, 4, 0}}},
    {.name = "Easter",
     .art = {easterBulletin, &threeRowStyle(), "EASTER WEEKEND", 3, 3, 3, 9, noShift,
             [](int row, int) { return std::vector<int>{15, 11, 3}[row]; }, 0},
     .packed = true,
     .asciiShown = AsciiWindow{1, 80},
     .emptyAsciiLines = {2},
     .texts = {{1, 32, "─", 3}, {1, 33, "─", 11}, {1, 35, "Have a great", 15}, {1, 48, "─", 11}, {1, 49, "─", 3}}},
    {.name = "VictoriaDay",
     .art = {victoriaDayBulletin, &fourRowStyle(), "VICTORIA DAY", 4, 4, 4, 14, noShift,
             [](int row, int) { return std::vector<int>{15, 10, 10, 2}[row]; }, 0},
     .asciiShown = AsciiWindow{12, 69},
     .texts = victoriaDayBoxAndRays},
    {.name = "CivicHoliday",
     .art = {civicHolidayBulletin, &threeRowStyle(), "CIVIC HOLIDAY", 4, 2, 2, 14, noShift,
             [](int row, int) { return std::vector<int>{3, 9, 1}[row]; }, 0},
     .packed = true,
     .asciiShown = AsciiWindow{1, 80},
     .texts = {{1, 34, "Have a great", 11}}},
    {.name = "LabourDay",
     .art = {labourDayBulletin, &fourRowStyle(), "LABOUR DAY", 6, 2, 2, 16, noShift,
             [](int row, int) { return row < 2 ? 12 : 4; }, 0},
     .packed = true,
     .asciiShown = AsciiWindow{1, 80},
     .texts = {{1, 36, "Happy...", 4}}},
    {.name = "Thanksgiving",
     .art = {thanksgivingBulletin, &threeRowStyle(), "THANKSGIVING", 1, 3, 3, 12, noShift,
             [](int, int letter) { return letter % 2 == 0 ? 6 : 4; }, 0},
     .packed = true,
     .asciiShown = AsciiWindow{1, 80},
     .emptyAsciiLines = {2},
     .texts = {{1, 32, "─", 4}, {1, 33, "─", 12}, {1, 35, "Have a great", 15}, {1, 48, "─", 12}, {1, 49, "─", 4}}},
};
// clang-format on

class HolidayBulletinScreen : public testing::TestWithParam<BulletinCase> {
 protected:
  const BulletinCase& holiday() const { return GetParam(); }
  const HolidayBulletin& bulletin() const { return GetParam().art.bulletin(); }
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used in a
  // member initialiser.
  const AnsiScreen screen{GetParam().art.bulletin().ansiLines};
};

TEST_P(HolidayBulletinScreen, ShowsTheAsciiLettersInTheirColours) { expectArtShown(holiday().art); }

// Spans and texts complement each other: around SeasonsGreetings a stray mark in colour 7 would
// satisfy the spans, and it is the texts of blanks that require those cells to be empty.
TEST_P(HolidayBulletinScreen, FramesHeadlinesAndRaysTakeTheirColours) {
  for (const ColouredSpan& span : holiday().spans) {
    for (int column = span.first; column <= span.last; ++column) {
      const auto cell = screen.cell(span.row, column);
      // A blank has no mark to colour, so just its background counts. This lets CanadaDay's span
      // of columns 14 to 34 run on over the blank before "Have a happy".
      if (cell.character != " ") {
        EXPECT_EQ(cell.foreground, span.foreground) << "row " << span.row << " column " << column;
      }
      EXPECT_EQ(cell.background, span.background) << "row " << span.row << " column " << column;
    }
  }
  for (const ScreenText& t : holiday().texts) {
    // Splitting into cells keeps i in step with the screen columns. A byte index would run ahead,
    // since a box-drawing mark takes three bytes in UTF-8.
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

// Compares the rows that have an ASCII line, and of those the columns in the window. A failed
// ASSERT leaves this helper but not the calling test, so the remaining bulletins are still
// compared.
void expectRowsShowTheAsciiLines(const HolidayBulletin& bulletin, const AsciiWindow& window) {
  const AnsiScreen screen(bulletin.ansiLines);
  for (std::size_t line = 0; line < bulletin.asciiLines.size(); ++line) {
    auto ascii = textCells(readableText(bulletin.asciiLines[line]));
    // Once shifted, the line must end inside the window, or its tail would go uncompared. For
    // SeasonsGreetings the limit is 80 - 1 = 79 cells.
    ASSERT_LE(ascii.size(), static_cast<std::size_t>(window.last - window.shift)) << "line " << line + 1;
    ascii.insert(ascii.begin(), window.shift, " ");
    // Padding makes blanks the expected content after the text, so a stray mark to its right
    // fails, and it keeps ascii[column - 1] in range.
    ascii.resize(AnsiScreen::columns, " ");
    const auto shown = textCells(screen.rowText(static_cast<int>(line) + 1));
    for (int column = window.first; column <= window.last; ++column) {
      EXPECT_EQ(shown[column - 1], ascii[column - 1]) << "line " << line + 1 << " column " << column;
    }
  }
}

TEST(HolidayBulletins, ScreenRowsShowTheAsciiLines) {
  for (const BulletinCase& c : bulletinCases) {
    if (c.asciiShown) {
      // A failure inside this loop carries no parameter name, so the trace tells which bulletin it
      // belongs to.
      SCOPED_TRACE(c.name);
      expectRowsShowTheAsciiLines(c.art.bulletin(), *c.asciiShown);
    }
  }
}

// A short cursor forward only indents: it opens the first line (after
// "\033[255D" when drawn row per line) or follows a packed row's positioning.
bool isIndentation(const BulletinCase& c, std::size_t line, const std::string& before) {
  // regex_match has to consume the whole prefix, so the positioning must stand directly before the
  // cursor forward.
  static const std::regex rowPosition(".*\033\\[[0-9]+;1H");
  if (c.packed) {
    return (line == 0 && before.empty()) || std::regex_match(before, rowPosition);
  }
  // Both openings occur: Anniversary starts with "\033[255D\033[2C", SeasonsGreetings with
  // "\033[2C" alone.
  return line == 0 && (before.empty() || before == "\033[255D");
}

// Runs of five or more blanks on black are cursor forwards, and shorter runs
// literal blanks.
TEST_P(HolidayBulletinScreen, BlankRunsOnBlackAreCursorForwards) {
  // Matches one digit between "[" and "C", so a longer move such as "\033[13C" is not caught.
  const std::regex shortForward("\033\\[[1-4]C");
  const auto& lines = bulletin().ansiLines;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::string text = readableText(lines[line]);
    // On a coloured background blanks have to be written out, because moving the cursor paints
    // nothing. RemembranceDay, on background 4, is therefore exempt.
    if (holiday().art.letterBackground == 0) {
      EXPECT_EQ(text.find("     "), std::string::npos) << text;
    }
    // The iterator points into `text`, which must outlive the loop. position() counts from the
    // start of the line, so the substring below is everything before the match.
    for (auto m = std::sregex_iterator(text.begin(), text.end(), shortForward); m != std::sregex_iterator(); ++m) {
      EXPECT_TRUE(isIndentation(holiday(), line, text.substr(0, static_cast<std::size_t>(m->position())))) << text;
    }
  }
}

// A packed line ends either where the next one positions the cursor or with
// a save that the next line restores.
TEST(HolidayBulletins, PackedLinesFitAndBridgeTheirCuts) {
  const std::regex rowStart("^\033\\[[0-9]+;1H");
  for (const BulletinCase& c : bulletinCases) {
    if (!c.packed) continue;
    SCOPED_TRACE(c.name);
    const auto& lines = c.art.bulletin().ansiLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The limit counts stored bytes, escape sequences included; readableText serves the failure
      // message.
      EXPECT_LE(lines[i].size(), 80u) << readableText(lines[i]);
      // The last line has no successor, so just its length is checked.
      if (i + 1 < lines.size()) {
        const bool cut = lines[i].ends_with("\033[s");
        // The equality works both ways: a save needs a restore after it, and a restore without a
        // save fails as well.
        EXPECT_EQ(lines[i + 1].starts_with("\033[u"), cut) << readableText(lines[i + 1]);
        EXPECT_TRUE(cut || std::regex_search(lines[i + 1], rowStart)) << readableText(lines[i + 1]);
      }
    }
  }
}

TEST_P(HolidayBulletinScreen, AsciiLinesEndWithoutBlanks) {
  const auto& empty = holiday().emptyAsciiLines;
  for (std::size_t line = 0; line < bulletin().asciiLines.size(); ++line) {
    const std::string& text = bulletin().asciiLines[line];
    // Checks both directions: with Easter's {2}, the second line must be empty and the other lines
    // must not be.
    EXPECT_EQ(text.empty(), std::ranges::count(empty, line + 1) == 1) << "line " << line + 1;
    EXPECT_FALSE(text.ends_with(' ')) << readableText(text);
  }
}

// back() needs at least one line. Ending on the reset keeps the bulletin's last colour from
// carrying over into whatever is printed next.
TEST_P(HolidayBulletinScreen, AnsiEndsWithAColourReset) { EXPECT_TRUE(bulletin().ansiLines.back().ends_with("\033[0m")); }

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(AllHolidays, HolidayBulletinScreen, testing::ValuesIn(bulletinCases),
                         [](const testing::TestParamInfo<BulletinCase>& info) { return info.param.name; });

}  // namespace
}  // namespace jubilaire
