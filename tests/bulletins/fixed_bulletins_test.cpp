#include "ansi_screen.h"
#include "bulletins.h"
#include "four_row_style.h"
#include "heavy_style.h"
#include "letter_art.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>

namespace jubilaire {
namespace {

// Where each letter of a drawn text starts, counted from the art's first column.
std::vector<int> letterOffsets(const LetterStyle& style, const std::string& text, int wordGap) {
  std::vector<int> offsets;
  int column = 0;
  bool wordBreak = false;
  for (const char c : text) {
    if (c == ' ') {
      wordBreak = true;
      continue;
    }
    column += offsets.empty() ? 0 : (wordBreak ? wordGap : 1);
    offsets.push_back(column);
    column += static_cast<int>(textCells(style.glyphs.at(c)[0]).size());
    wordBreak = false;
  }
  return offsets;
}

// Screen cells outside the letters: on `row`, columns `first` to `last`, the
// marks in `foreground` and every cell on `background`.
struct ColouredSpan {
  int row;
  int first;
  int last;
  int foreground;
  int background;
};

struct RenderCase {
  std::string name;
  const HolidayBulletin* bulletin;
  const LetterStyle* style;
  std::string text;
  int wordGap;
  int asciiLine;    // the ASCII line and screen row of the art's first row
  int screenRow;
  int asciiColumn;  // the ASCII column of the art's first column
  std::function<int(int letter)> columnShift;           // screen column minus ASCII column
  std::function<int(int row, int letter)> letterColour;  // row counted from 0
  int letterBackground;
  std::optional<int> wholeScreenShift;  // when every ASCII line shows as it is
  std::vector<ColouredSpan> spans;
};

void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

int noShift(int) { return 0; }

const std::vector<RenderCase> renderCases{
    {"Anniversary", &anniversaryBulletin, &heavyStyle(), "NORTHGABLE", 1, 2, 3, 2,
     [](int letter) { return letter < 5 ? 1 : 3; }, [](int, int) { return 15; }, 0, std::nullopt,
     {{1, 3, 19, 3, 0}, {2, 2, 79, 1, 0}, {3, 1, 1, 1, 0}, {3, 32, 32, 1, 0}, {3, 79, 79, 1, 0},
      {4, 78, 79, 1, 0}, {7, 1, 1, 1, 0}, {7, 77, 78, 1, 0}, {8, 2, 76, 1, 0}, {9, 1, 79, 3, 0}}},
    {"RemembranceDay", &remembranceDayBulletin, &fourRowStyle(), "REMEMBRANCE DAY", 4, 2, 2, 5, noShift,
     [](int, int) { return 12; }, 4, 0,
     {{1, 1, 2, 7, 0}, {1, 3, 78, 12, 4}, {1, 79, 80, 7, 0}, {2, 1, 2, 7, 0}, {2, 3, 78, 12, 4},
      {3, 3, 78, 12, 4}, {4, 3, 78, 12, 4}, {5, 3, 78, 12, 4}, {5, 79, 80, 7, 0}, {6, 3, 78, 12, 4},
      {6, 79, 80, 7, 0}}},
    {"SeasonsGreetings", &seasonsGreetingsBulletin, &fourRowStyle(), "SEASONS GREETINGS", 4, 1, 1, 1,
     [](int) { return 1; },
     [](int row, int letter) { return std::vector<int>{4, 2, 7}[letter % 3] + (row < 2 ? 8 : 0); }, 0, 1, {}},
    {"NewYearsDay", &newYearsDayBulletin, &fourRowStyle(), "NEW YEAR'S DAY", 4, 2, 2, 10, noShift,
     [](int row, int) { return row < 2 ? 13 : 5; }, 0, 0,
     {{1, 35, 35, 5, 0}, {1, 36, 36, 13, 0}, {1, 38, 42, 15, 0}, {1, 44, 44, 13, 0}, {1, 45, 45, 5, 0}}},
    {"CanadaDay", &canadaDayBulletin, &fourRowStyle(), "CANADA DAY", 5, 2, 2, 17, noShift,
     [](int, int letter) { return letter % 2 == 0 ? 12 : 15; }, 0, 0,
     {{1, 14, 34, 4, 0}, {1, 35, 46, 7, 0}, {1, 47, 68, 4, 0}, {2, 14, 15, 4, 0}, {2, 67, 68, 4, 0},
      {3, 14, 15, 4, 0}, {3, 67, 68, 4, 0}, {4, 15, 15, 4, 0}, {4, 67, 67, 4, 0}, {5, 15, 15, 4, 0},
      {5, 67, 67, 4, 0}}},
};

class FixedBulletinArt : public testing::TestWithParam<RenderCase> {};

// Every letter cell stands in the ASCII line at its column and on the screen
// at the shifted column, in its colour.
TEST_P(FixedBulletinArt, ScreenShowsTheAsciiLettersInTheirColours) {
  const RenderCase& c = GetParam();
  const AnsiScreen screen(c.bulletin->ansiLines);
  const auto offsets = letterOffsets(*c.style, c.text, c.wordGap);
  std::string letters;
  for (const char ch : c.text) {
    letters += ch == ' ' ? "" : std::string(1, ch);
  }
  for (int row = 0; row < static_cast<int>(c.style->rowCount); ++row) {
    const auto ascii = textCells(readableText(c.bulletin->asciiLines.at(c.asciiLine - 1 + row)));
    for (int letter = 0; letter < static_cast<int>(offsets.size()); ++letter) {
      const auto glyph = textCells(c.style->glyphs.at(letters[letter])[row]);
      for (int i = 0; i < static_cast<int>(glyph.size()); ++i) {
        const int column = c.asciiColumn + offsets[letter] + i;
        const std::string at = column <= static_cast<int>(ascii.size()) ? ascii[column - 1] : " ";
        EXPECT_EQ(at, glyph[i]) << "ASCII row " << row + 1 << " column " << column;
        const auto cell = screen.cell(c.screenRow + row, column + c.columnShift(letter));
        EXPECT_EQ(cell.character, glyph[i]) << "screen row " << row + 1 << " letter " << letter;
        if (glyph[i] != " ") {
          EXPECT_EQ(cell.foreground, c.letterColour(row, letter)) << "row " << row + 1 << " letter " << letter;
          EXPECT_EQ(cell.background, c.letterBackground) << "row " << row + 1 << " letter " << letter;
        }
      }
    }
  }
}

TEST_P(FixedBulletinArt, FramesAndHeadlinesTakeTheirColours) {
  const RenderCase& c = GetParam();
  const AnsiScreen screen(c.bulletin->ansiLines);
  for (const ColouredSpan& span : c.spans) {
    for (int column = span.first; column <= span.last; ++column) {
      const auto cell = screen.cell(span.row, column);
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
    if (!c.wholeScreenShift) {
      continue;
    }
    const AnsiScreen screen(c.bulletin->ansiLines);
    for (std::size_t line = 0; line < c.bulletin->asciiLines.size(); ++line) {
      std::string expected = std::string(*c.wholeScreenShift, ' ') + readableText(c.bulletin->asciiLines[line]);
      expected += std::string(AnsiScreen::columns - textCells(expected).size(), ' ');
      EXPECT_EQ(screen.rowText(static_cast<int>(line) + 1), expected) << c.name << " line " << line + 1;
    }
  }
}

// Runs of five or more blanks on black are cursor forwards; shorter forwards
// only reach a line's indentation.
TEST_P(FixedBulletinArt, BlankRunsOnBlackAreCursorForwards) {
  const RenderCase& c = GetParam();
  const std::regex shortForward("\033\\[[1-4]C");
  for (const auto& line : c.bulletin->ansiLines) {
    const std::string text = readableText(line);
    if (c.letterBackground == 0) {
      EXPECT_EQ(text.find("     "), std::string::npos) << text;
    }
    for (auto m = std::sregex_iterator(text.begin(), text.end(), shortForward); m != std::sregex_iterator(); ++m) {
      const auto at = static_cast<std::size_t>(m->position());
      EXPECT_TRUE(at == 0 || text.substr(0, at) == "\033[255D") << text;
    }
  }
}

TEST_P(FixedBulletinArt, AsciiLinesEndWithoutBlanks) {
  for (const auto& line : GetParam().bulletin->asciiLines) {
    EXPECT_FALSE(line.empty() || line.back() == ' ') << readableText(line);
  }
}

TEST_P(FixedBulletinArt, AnsiEndsWithAColourReset) {
  EXPECT_TRUE(GetParam().bulletin->ansiLines.back().ends_with("\033[0m"));
}

INSTANTIATE_TEST_SUITE_P(FixedDates, FixedBulletinArt, testing::ValuesIn(renderCases),
                         [](const testing::TestParamInfo<RenderCase>& info) { return info.param.name; });

}  // namespace
}  // namespace jubilaire
