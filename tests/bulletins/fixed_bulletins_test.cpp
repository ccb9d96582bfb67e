/*
 * Checks bulletins drawn for an ANSI terminal against their ASCII versions and a table of expected
 * colours. `renderCases` drives it: the parameterized tests take one entry at a time and replay
 * its `ansiLines` on an `AnsiScreen` or inspect the raw text, while `ScreenRowsAreTheAsciiLines`
 * loops over the table itself. The letters are left to `expectArtShown`; `spans` covers the frame
 * and headline cells around them.
 */
#include "ansi_screen.h"
#include "art_checks.h"
#include "bulletins.h"
#include "four_row_style.h"
#include "heavy_style.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

namespace jubilaire {
namespace {

// Screen cells outside the letters: on `row`, columns `first` to `last`, the
// marks in `foreground` and every cell on `background`.
struct ColouredSpan {
  // Rows and columns count from 1, and both `first` and `last` belong to the span.
  int row;
  int first;
  int last;
  int foreground;
  int background;
};

struct RenderCase {
  std::string name;
  ArtPlacement art;
  // Blanks put before an ASCII line to match the screen; without a value the comparison is
  // skipped.
  std::optional<int> wholeScreenShift;  // when every ASCII line shows as it is
  std::vector<ColouredSpan> spans;
};

void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

// Only the addresses of the bulletins are taken here, so the table does not need them constructed
// first; their lines are read when the tests run. In the SEASONS GREETINGS colours, letter 1 gives
// 2 + 8 = 10 while the row is below 2, and plain 2 from there on.
const std::vector<RenderCase> renderCases{
    {"Anniversary", {&anniversaryBulletin, &heavyStyle(), "NORTHGABLE", 1, 2, 3, 2,
     [](int letter) { return letter < 5 ? 1 : 3; }, [](int, int) { return 15; }, 0}, std::nullopt,
     {{1, 3, 19, 3, 0}, {2, 2, 79, 1, 0}, {3, 1, 1, 1, 0}, {3, 32, 32, 1, 0}, {3, 79, 79, 1, 0},
      {4, 78, 79, 1, 0}, {7, 1, 1, 1, 0}, {7, 77, 78, 1, 0}, {8, 2, 76, 1, 0}, {9, 1, 79, 3, 0}}},
    {"RemembranceDay", {&remembranceDayBulletin, &fourRowStyle(), "REMEMBRANCE DAY", 4, 2, 2, 5, noShift,
     [](int, int) { return 12; }, 4}, 0,
     {{1, 1, 2, 7, 0}, {1, 3, 78, 12, 4}, {1, 79, 80, 7, 0}, {2, 1, 2, 7, 0}, {2, 3, 78, 12, 4},
      {3, 3, 78, 12, 4}, {4, 3, 78, 12, 4}, {5, 3, 78, 12, 4}, {5, 79, 80, 7, 0}, {6, 3, 78, 12, 4},
      {6, 79, 80, 7, 0}}},
    {"SeasonsGreetings", {&seasonsGreetingsBulletin, &fourRowStyle(), "SEASONS GREETINGS", 4, 1, 1, 1,
     [](int) { return 1; },
     [](int row, int letter) { return std::vector<int>{4, 2, 7}[letter % 3] + (row < 2 ? 8 : 0); }, 0}, 1, {}},
    {"NewYearsDay", {&newYearsDayBulletin, &fourRowStyle(), "NEW YEAR'S DAY", 4, 2, 2, 10, noShift,
     [](int row, int) { return row < 2 ? 13 : 5; }, 0}, 0,
     {{1, 35, 35, 5, 0}, {1, 36, 36, 13, 0}, {1, 38, 42, 15, 0}, {1, 44, 44, 13, 0}, {1, 45, 45, 5, 0}}},
    {"CanadaDay", {&canadaDayBulletin, &fourRowStyle(), "CANADA DAY", 5, 2, 2, 17, noShift,
     [](int, int letter) { return letter % 2 == 0 ? 12 : 15; }, 0}, 0,
     {{1, 14, 34, 4, 0}, {1, 35, 46, 7, 0}, {1, 47, 68, 4, 0}, {2, 14, 15, 4, 0}, {2, 67, 68, 4, 0},
      {3, 14, 15, 4, 0}, {3, 67, 68, 4, 0}, {4, 15, 15, 4, 0}, {4, 67, 67, 4, 0}, {5, 15, 15, 4, 0},
      {5, 67, 67, 4, 0}}},
};

class FixedBulletinArt : public testing::TestWithParam<RenderCase> {};

TEST_P(FixedBulletinArt, ScreenShowsTheAsciiLettersInTheirColours) { expectArtShown(GetParam().art); }

TEST_P(FixedBulletinArt, FramesAndHeadlinesTakeTheirColours) {
  const RenderCase& c = GetParam();
  const AnsiScreen screen(c.art.bulletin->ansiLines);
  for (const ColouredSpan& span : c.spans) {
    for (int column = span.first; column <= span.last; ++column) {
      const auto cell = screen.cell(span.row, column);
      // A blank shows no foreground, so a span may run across gaps; its background is still
      // compared.
      if (cell.character != " ") {
        EXPECT_EQ(cell.foreground, span.foreground) << "row " << span.row << " column " << column;
      }
      EXPECT_EQ(cell.background, span.background) << "row " << span.row << " column " << column;
    }
  }
}

// Apart from the anniversary, whose outline moves the letter groups apart,
// each screen shows the ASCII version as it is.
TEST(FixedBulletins, ScreenRowsAreTheAsciiLines) {
  for (const RenderCase& c : renderCases) {
    // This asks whether a shift is present, not whether it is zero: a shift of 0 is compared too.
    if (!c.wholeScreenShift) {
      continue;
    }
    const AnsiScreen screen(c.art.bulletin->ansiLines);
    for (std::size_t line = 0; line < c.art.bulletin->asciiLines.size(); ++line) {
      std::string expected = std::string(*c.wholeScreenShift, ' ') + readableText(c.art.bulletin->asciiLines[line]);
      // The padding counts cells, not bytes, since a line character takes several bytes in UTF-8.
      // The subtraction is unsigned, so the line must not be wider than the screen.
      expected += std::string(AnsiScreen::columns - textCells(expected).size(), ' ');
      EXPECT_EQ(screen.rowText(static_cast<int>(line) + 1), expected) << c.name << " line " << line + 1;
    }
  }
}

// Runs of five or more blanks on black are cursor forwards; shorter forwards
// only reach a line's indentation.
TEST_P(FixedBulletinArt, BlankRunsOnBlackAreCursorForwards) {
  const RenderCase& c = GetParam();
  // Matches a single digit only: `\033[4C` is found, `\033[14C` is not.
  const std::regex shortForward("\033\\[[1-4]C");
  for (const auto& line : c.art.bulletin->ansiLines) {
    const std::string text = readableText(line);
    // On a coloured background blanks have to be written out, because a cursor forward moves
    // without painting the cells it passes.
    if (c.art.letterBackground == 0) {
      EXPECT_EQ(text.find("     "), std::string::npos) << text;
    }
    for (auto m = std::sregex_iterator(text.begin(), text.end(), shortForward); m != std::sregex_iterator(); ++m) {
      const auto at = static_cast<std::size_t>(m->position());
      // `\033[255D` takes the cursor back to the left edge, so a short forward right after it is
      // still indentation.
      EXPECT_TRUE(at == 0 || text.substr(0, at) == "\033[255D") << text;
    }
  }
}

TEST_P(FixedBulletinArt, AsciiLinesEndWithoutBlanks) {
  for (const auto& line : GetParam().art.bulletin->asciiLines) {
    // The empty check comes first because `back()` on an empty string is undefined.
    EXPECT_FALSE(line.empty() || line.back() == ' ') << readableText(line);
  }
}

TEST_P(FixedBulletinArt, AnsiEndsWithAColourReset) {
  EXPECT_TRUE(GetParam().art.bulletin->ansiLines.back().ends_with("\033[0m"));
}

INSTANTIATE_TEST_SUITE_P(FixedDates, FixedBulletinArt, testing::ValuesIn(renderCases),
                         [](const testing::TestParamInfo<RenderCase>& info) { return info.param.name; });

}  // namespace
}  // namespace jubilaire
