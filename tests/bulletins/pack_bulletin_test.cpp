/*
 * Packs holiday art into bulletins and checks them by playing the lines back instead of comparing
 * stored output. ANSI lines go onto an AnsiScreen, whose cells are read by row and column, both
 * from 1. RIP lines pass through ripCommands and then ripBars, and pixelColour tells which colour
 * the bars leave on a pixel. Small builders fill a PackArt for one situation each, and most
 * refusals are checked by the whole text of the ArtError. A PackArt holds a pointer to its style,
 * so the style has to live as long as the art that uses it.
 */
#include "pack_bulletin.h"
#include "figlet_font.h"
#include "thedraw_font.h"

#include "ansi_screen.h"
#include "colors.h"
#include "cp437.h"
#include "font_fixtures.h"
#include "four_row_style.h"
#include "heavy_style.h"
#include "three_row_style.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jubilaire {
namespace {

// A RIP bulletin's bars as the terminal fills them, read back from its lines.
struct DrawnBar {
  // Opposite corners in pixels, both inside the bar: a bar from x0 to x1 is x1 - x0 + 1 pixels
  // wide.
  int x0, y0, x1, y1;
  // Pattern and colour are not in the bar's own command; they come from the last S command before
  // it.
  int pattern;
  int colour;
};

// RIP numbers are base 36 with capital letters as the digits above 9: "HM" is 17 * 36 + 22 = 634.
// Small letters would give wrong values.
int megaNumValue(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 36 + (c <= '9' ? c - '0' : c - 'A' + 10);
  return value;
}

// The commands of all lines, continuations joined, split at unescaped bars.
std::vector<std::string> ripCommands(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    // A backslash at the end says that the command runs on, so it is dropped and the next line is
    // added whole, without a "!|" of its own to strip.
    if (!joined.empty() && joined.back() == '\\') {
      joined.pop_back();
      joined += line;
    } else {
      EXPECT_EQ(line.substr(0, 2), "!|") << line;
      // Only the "!" is cut. The bar stays, because the split below opens a command at each bar,
      // and commands.back() needs one to be open before the first other character.
      joined += line.substr(1);
    }
  }
  std::vector<std::string> commands;
  for (std::size_t i = 0; i < joined.size(); ++i) {
    // An escape is copied as a pair, so an escaped bar does not open a command. The backslash
    // stays in the result, and whoever looks for text in a command must look for its escaped form.
    if (joined[i] == '\\') {
      commands.back() += joined.substr(i, 2);
      ++i;
    } else if (joined[i] == '|') {
      commands.emplace_back();
    } else {
      commands.back() += joined[i];
    }
  }
  return commands;
}

// Walks the commands in order, since an S command holds for the B commands after it until the next
// S. The bars keep their drawing order, on which pixelColour depends.
std::vector<DrawnBar> ripBars(const std::vector<std::string>& commands) {
  std::vector<DrawnBar> bars;
  int pattern = 0;
  int colour = 0;
  for (const std::string& command : commands) {
    if (command[0] == 'S') {
      pattern = megaNumValue(command.substr(1, 2));
      colour = megaNumValue(command.substr(3, 2));
    } else if (command[0] == 'B') {
      bars.push_back({megaNumValue(command.substr(1, 2)), megaNumValue(command.substr(3, 2)),
                      megaNumValue(command.substr(5, 2)), megaNumValue(command.substr(7, 2)), pattern, colour});
    }
  }
  return bars;
}

// The colour that the last bar over a pixel leaves there.
std::optional<int> pixelColour(const std::vector<DrawnBar>& bars, int x, int y) {
  // Stays empty where no bar covers the pixel, which differs from a pixel painted in colour 0.
  std::optional<int> colour;
  for (const DrawnBar& bar : bars) {
    if (x >= bar.x0 && x <= bar.x1 && y >= bar.y0 && y <= bar.y1) colour = bar.colour;
  }
  return colour;
}

// On the screen the headline takes row 1, the four-row art rows 2 to 5 and the text rows 7 to 9;
// the empty text line keeps its row, so the last one stands on row 9.
PackArt feastArt() {
  return {.name = "Feast Day",
          .headline = "A happy",
          .words = "GREAT NATION",
          .style = &fourRowStyle(),
          .rowColours = {},
          .letterColours = {lightRed, yellow},
          .headlineColour = white,
          .textColour = lightCyan,
          .textLines = {"from all of us", "", "at the board"}};
}

// The art's first row on the screen and in the ASCII lines, and its columns.
struct ArtBox {
  int firstRow;
  int rowCount;
  int firstColumn;
  int lastColumn;
};

ArtBox artBox(const std::vector<std::string>& asciiLines, int firstRow, int rowCount) {
  // The columns start out crossed, 80 and 0, so that the first mark found sets both. Art of blanks
  // alone would leave them crossed.
  ArtBox box{firstRow, rowCount, 80, 0};
  for (int row = firstRow; row < firstRow + rowCount; ++row) {
    // Columns are counted in cells, since a block character is several bytes long in UTF-8. Rows
    // count from 1, hence the - 1 into the lines.
    const auto cells = textCells(readableText(asciiLines[static_cast<std::size_t>(row - 1)]));
    for (int column = 1; column <= static_cast<int>(cells.size()); ++column) {
      if (cells[static_cast<std::size_t>(column - 1)] != " ") {
        box.firstColumn = std::min(box.firstColumn, column);
        box.lastColumn = std::max(box.lastColumn, column);
      }
    }
  }
  return box;
}

TEST(PackBulletin, AsciiLinesStayWithinSeventyNineColumns) {
  const HolidayBulletin bulletin = packBulletin(feastArt());
  for (const std::string& line : bulletin.asciiLines) {
    EXPECT_LE(textCells(readableText(line)).size(), 79u) << readableText(line);
  }
}

TEST(PackBulletin, ScreenShowsHeadlineArtAndTextCentredInTheirColours) {
  const HolidayBulletin bulletin = packBulletin(feastArt());
  const AnsiScreen screen(bulletin.ansiLines);
  for (int row = 1; row <= AnsiScreen::rows; ++row) {
    // The layout is 79 columns wide, so the last column of the 80 has to stay blank on all rows.
    EXPECT_EQ(screen.cell(row, 80).character, " ") << "row " << row;
  }
  // Centring is within 79 columns, not 80: (79 - 7) / 2 = 36 blanks stand before the seven
  // letters, so the headline starts in column 37.
  EXPECT_EQ(screen.rowText(1), std::string(36, ' ') + "A happy" + std::string(37, ' '));
  EXPECT_EQ(screen.cell(1, 37).foreground, white);
  const ArtBox box = artBox(bulletin.asciiLines, 2, 4);
  // Compares the blanks left of the art with those right of it up to column 79. An odd remainder
  // cannot be halved, so they may differ by one.
  EXPECT_LE(std::abs((box.firstColumn - 1) - (79 - box.lastColumn)), 1);
  for (int row = 2; row <= 5; ++row) {
    EXPECT_EQ(screen.rowText(row),
              readableText(bulletin.asciiLines[static_cast<std::size_t>(row - 1)]) +
                  std::string(80 - textCells(readableText(bulletin.asciiLines[row - 1])).size(), ' '));
  }
  const std::string firstArtRow = screen.rowText(2);
  // Finds the column of the row's first mark, which belongs to the first letter and so has the
  // first of the letter colours. The + 1 turns a count of leading blanks into a column.
  EXPECT_EQ(
      screen.cell(2, static_cast<int>(textCells(firstArtRow.substr(0, firstArtRow.find_first_not_of(' '))).size()) + 1)
          .foreground,
      lightRed);
  // find counts from 0, and there are only blanks before the text: (79 - 14) / 2 = 32, which is
  // column 33 on the screen.
  EXPECT_EQ(screen.rowText(7).find("from all of us"), 32u);
  EXPECT_EQ(screen.cell(7, 33).foreground, lightCyan);
  EXPECT_EQ(screen.rowText(9).find("at the board"), 33u);
}

TEST(PackBulletin, RipDrawsEveryFullBlockOfTheArtAsABarInItsColour) {
  const HolidayBulletin bulletin = packBulletin(feastArt());
  const AnsiScreen screen(bulletin.ansiLines);
  const std::vector<DrawnBar> bars = ripBars(ripCommands(bulletin.ripLines));
  // The first bar is the panel behind everything. It is left out here, or its corner would be
  // taken for the art's.
  const std::vector<DrawnBar> art(bars.begin() + 1, bars.end());
  const ArtBox box = artBox(bulletin.asciiLines, 2, 4);
  // The art's place in pixels is taken from the bars themselves: the leftmost bar edge is matched
  // with the first column that has a mark.
  const int left = std::ranges::min(art, {}, &DrawnBar::x0).x0;
  // A first art row of lower halves only starts its bars half a cell down.
  bool upperHalves = false;
  for (int column = box.firstColumn; column <= box.lastColumn; ++column) {
    const std::string cell = screen.cell(box.firstRow, column).character;
    upperHalves = upperHalves || cell == "█" || cell == "▀";
  }
  const int top = std::ranges::min(art, {}, &DrawnBar::y0).y0 - (upperHalves ? 0 : 7);
  int blocks = 0;
  for (int row = 0; row < box.rowCount; ++row) {
    for (int column = box.firstColumn; column <= box.lastColumn; ++column) {
      const AnsiScreen::Cell cell = screen.cell(box.firstRow + row, column);
      // A cell is 8 pixels wide and 14 high. The x is the middle of the cell, and y + 3 and y + 10
      // below fall in its upper and lower halves, so a full block must be painted in both.
      const int x = left + (column - box.firstColumn) * 8 + 4;
      const int y = top + row * 14;
      if (cell.character == "█") {
        ++blocks;
        EXPECT_EQ(pixelColour(bars, x, y + 3), cell.foreground) << row << "," << column;
        EXPECT_EQ(pixelColour(bars, x, y + 10), cell.foreground) << row << "," << column;
      } else if (cell.character == " ") {
        // Where the screen has a blank, no bar of the art may have covered the panel.
        EXPECT_EQ(pixelColour(bars, x, y + 3), bars.front().colour) << row << "," << column;
      }
    }
  }
  // Keeps the loop from passing without having compared any blocks, for instance if the box were
  // wrong.
  EXPECT_GT(blocks, 20);
}

TEST(PackBulletin, RipLinesFitEightyBytesWithNoFloodFill) {
  const HolidayBulletin bulletin = packBulletin(feastArt());
  // The fill is set before the panel is drawn. The two digits skipped between this check and the
  // next are the panel's colour, which the test leaves open.
  EXPECT_EQ(bulletin.ripLines.front().substr(0, 5), "!|S01");
  // The panel's corner is at 5,5 and its right edge at HM, 634, which leaves five pixels free on
  // either side of a 640-pixel screen.
  EXPECT_EQ(bulletin.ripLines.front().substr(7, 8), "|B0505HM");
  for (const std::string& line : bulletin.ripLines) EXPECT_LE(line.size(), 80u) << line;
  for (const std::string& command : ripCommands(bulletin.ripLines)) EXPECT_NE(command[0], 'F') << command;
  EXPECT_EQ(bulletin.ripLines.back().substr(bulletin.ripLines.back().size() - 6), "|#|#|#");
}

// A null style leaves the choice to the packer. The empty headline takes no row, so the art starts
// at the first line of the bulletin.
PackArt wordsArt(std::string words, const LetterStyle* style) {
  return {.name = "Word Day", .headline = "", .words = std::move(words), .style = style};
}

TEST(PackBulletin, AutoTakesTheFirstBuiltInStyleWhoseArtFits) {
  // "HAPPY DAY" fits the heavy style, but "HAPPY FAMILY DAY" is 84 columns wide in it, over the
  // limit of 79, so the choice moves on to the four-row style.
  EXPECT_EQ(packBulletin(wordsArt("HAPPY DAY", nullptr)).asciiLines,
            packBulletin(wordsArt("HAPPY DAY", &heavyStyle())).asciiLines);
  EXPECT_EQ(packBulletin(wordsArt("HAPPY FAMILY DAY", nullptr)).asciiLines,
            packBulletin(wordsArt("HAPPY FAMILY DAY", &fourRowStyle())).asciiLines);
}

TEST(PackBulletin, SmallLettersAreDrawnAsCapitalsWhereTheStyleHasOnlyThose) {
  // The ë has to become Ë as well, so the change of case must reach beyond ASCII.
  EXPECT_EQ(packBulletin(wordsArt("joyeux noël", &threeRowStyle())).asciiLines,
            packBulletin(wordsArt("JOYEUX NOËL", &threeRowStyle())).asciiLines);
}

// A block font of capitals but a small b: a letter it lacks is drawn in the
// other case, and only a letter it has in neither case is a cause.
const LetterStyle& capitalsFont() {
  // Static, because the art keeps only the style's address and the cause cases below are built
  // long before their tests run.
  static const LetterStyle style =
      theDrawStyle(theDrawFont({{1, {{'A', "\xDB\xDF", 2, 1}, {'N', "\xDC\xDB", 2, 1}, {'b', "\xDE", 1, 1}}}}), 0);
  return style;
}

TEST(PackBulletin, LettersAFontLacksAreDrawnInTheirOtherCase) {
  // The fallback works both ways: n and a take the capitals, while the capital B takes the small
  // b.
  EXPECT_EQ(packBulletin(wordsArt("Anna B", &capitalsFont())).asciiLines,
            packBulletin(wordsArt("ANNA b", &capitalsFont())).asciiLines);
}

// A block font whose A draws with the control byte 16h.
const LetterStyle& controlByteFont() {
  static const LetterStyle style = theDrawStyle(theDrawFont({{1, {{'A', "\xDB\x16", 2, 1}}}}), 0);
  return style;
}

// A text of pipes and backslashes needs escapes, so its command outgrows a
// line and runs on over a continuation backslash.
TEST(PackBulletin, RipTextRunsOnOverContinuationsAndReadsWhole) {
  // The text is 64 columns wide and so passes the limit of 79, but with its 61 escapes it takes
  // 125 bytes, which cannot fit an 80-byte line.
  const std::string text = std::string(30, '|') + std::string(30, '\\') + "!end";
  PackArt art = wordsArt("HI", &heavyStyle());
  art.textLines = {text};
  const HolidayBulletin bulletin = packBulletin(art);
  for (const std::string& line : bulletin.ripLines) EXPECT_LE(line.size(), 80u) << line;
  const auto commands = ripCommands(bulletin.ripLines);
  std::string escaped;
  for (const char c : text) {
    if (c == '|' || c == '\\' || c == '!') escaped += '\\';
    escaped += c;
  }
  // The text is matched at the command's end because its coordinates come before it, and in
  // escaped form because ripCommands keeps the backslashes.
  const auto drawn = std::ranges::find_if(commands, [&](const std::string& c) { return c.ends_with(escaped); });
  EXPECT_NE(drawn, commands.end());
}

struct CauseCase {
  const char* name;
  PackArt art;
  std::string cause;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const CauseCase& c, std::ostream* os) { *os << c.name; }

class PackArtCause : public testing::TestWithParam<CauseCase> {};

TEST_P(PackArtCause, IsThrownWithItsText) {
  try {
    packBulletin(GetParam().art);
    // Reached only if nothing was thrown; FAIL also leaves the test. An exception of another type
    // is not caught here and fails the test too.
    FAIL() << "drawn";
  } catch (const ArtError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().cause);
  }
}

// "HI" with a null style is drawable in itself, so the headline is the only possible cause.
PackArt withHeadline(std::string headline) {
  PackArt art = wordsArt("HI", nullptr);
  art.headline = std::move(headline);
  return art;
}

PackArt withTextLine(std::string line) {
  PackArt art = wordsArt("HI", nullptr);
  art.textLines = {std::move(line)};
  return art;
}

// Each case has a single thing wrong, and the whole message is compared, so a change of wording
// has to be made here too. When no built-in style fits, the message gives the width in the
// three-row style. A small letter drawn by its capital is reported as the capital, as "aa" shows.
// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Causes, PackArtCause,
    testing::Values(
        CauseCase{"TooWide", wordsArt("HAPPY FAMILY DAY", &heavyStyle()),
                  "the art \"HAPPY FAMILY DAY\" is 84 columns wide in the heavy style; at most 79 fit"},
        CauseCase{"TooWideForEveryStyle", wordsArt("HAPPY FAMILY DAY TO ALL OF YOU", nullptr),
                  "the art \"HAPPY FAMILY DAY TO ALL OF YOU\" is 129 columns wide in the three-row style; at most 79 "
                  "fit"},
        CauseCase{"LackedCharacter", wordsArt("A+B", &fourRowStyle()), "the four-row style has no '+'"},
        CauseCase{"LackedInEitherCase", wordsArt("Anne", &capitalsFont()), "the font has no 'e'"},
        CauseCase{"ControlByteDrawn", wordsArt("aa", &controlByteFont()),
                  "the font draws 'A' with the control byte 16h, which terminals do not show as '▬': draw the "
                  "letter with another character or choose another font"},
        CauseCase{"HeadlineOutsideCodePage437", withHeadline("Żółw"),
                  "the headline \"Żółw\" has a character that code page 437 cannot show"},
        CauseCase{"ControlInTextLine", withTextLine("a\033[2Jb"),
                  "the text line \"a\033[2Jb\" has a character that code page 437 cannot show"},
        CauseCase{"HeadlineNotUtf8", withHeadline("caf\xE9"),
                  "the headline \"caf\xE9\" has a character that code page 437 cannot show"},
        CauseCase{"TextLineTooWide", withTextLine(std::string(80, 'x')),
                  "the text line is 80 columns wide; at most 79 fit"}),
    [](const testing::TestParamInfo<CauseCase>& info) { return std::string(info.param.name); });

// A colour font's cells keep their own colours on the screen and in the bars,
// backgrounds drawn first; the plain text has the glyphs alone.
TEST(PackBulletin, ColourFontCellsShowTheirOwnColours) {
  // Each cell is a character and then its attribute, background in the high half and colour in the
  // low: 1E is yellow on blue. The \r ends the glyph's first row.
  const LetterStyle style = theDrawStyle(theDrawFont({{2, {{'A', "\xDB\x0C\xDC\x1E\r\xDF\x09", 2, 2}}}}), 0);
  const HolidayBulletin bulletin = packBulletin(wordsArt("A", &style));
  EXPECT_EQ(readableText(bulletin.asciiLines[0]), std::string(38, ' ') + "█▄");
  // The second row has one cell of the glyph's two, and no blank is left standing after it.
  EXPECT_EQ(readableText(bulletin.asciiLines[1]), std::string(38, ' ') + "▀");
  const AnsiScreen screen(bulletin.ansiLines);
  EXPECT_EQ(screen.cell(1, 39).foreground, lightRed);
  EXPECT_EQ(screen.cell(1, 40).character, "▄");
  EXPECT_EQ(screen.cell(1, 40).foreground, yellow);
  EXPECT_EQ(screen.cell(1, 40).background, blue);
  EXPECT_EQ(screen.cell(2, 39).foreground, lightBlue);
  const std::vector<DrawnBar> bars = ripBars(ripCommands(bulletin.ripLines));
  // Two cells of 8 pixels centred on 640 start at x = 312. The first art row starts at y = 11, so
  // 13 and 15 lie in its upper half and 20 in its lower; the second row starts 14 further down.
  const int left = (640 - 2 * 8) / 2;
  EXPECT_EQ(pixelColour(bars, left + 4, 15), lightRed);
  // The upper half of ▄ is background, and the pixel is blue only if that was painted and the
  // yellow half then drawn over the lower part alone.
  EXPECT_EQ(pixelColour(bars, left + 12, 13), blue);
  EXPECT_EQ(pixelColour(bars, left + 12, 20), yellow);
  EXPECT_EQ(pixelColour(bars, left + 4, 11 + 14 + 3), lightBlue);
  EXPECT_EQ(pixelColour(bars, left + 4, 11 + 14 + 10), bars.front().colour);
}

// Blank cells show the background their attribute gives, after a cell on a
// colour too, and the gaps between letters and words are black.
TEST(PackBulletin, ColourFontBlankCellsShowTheirOwnAttributes) {
  struct Cell {
    const char* character;
    int colour;
    int background;
  };
  // A: red block, blank on black, blank on blue; B: blank on black, yellow on
  // blue, blank on red; each glyph ends on a colour, so the gaps follow one.
  const std::vector<Cell> a{{"█", lightRed, black}, {" ", lightGrey, black}, {" ", lightGrey, blue}};
  const std::vector<Cell> b{{" ", lightGrey, black}, {"▄", yellow, blue}, {" ", lightGrey, red}};
  // The attribute bytes mirror the lists above: a space followed by \x17 is the blank on blue, and
  // one followed by \x47 the blank on red.
  const LetterStyle style =
      theDrawStyle(theDrawFont({{2, {{'A', "\xDB\x0C \x07 \x17", 3, 1}, {'B', " \x07\xDC\x1E \x47", 3, 1}}}}), 0);
  std::vector<Cell> expected;
  for (const std::vector<Cell>* glyph : {&a, &b, static_cast<const std::vector<Cell>*>(nullptr), &b, &a}) {
    // The null glyph stands for the space between the words. It adds only wordGap - letterGap,
    // because the next glyph puts its own letterGap in front; together they make one wordGap. The
    // first glyph has no gap before it.
    const std::size_t gap = glyph == nullptr ? static_cast<std::size_t>(style.wordGap - style.letterGap)
                                             : static_cast<std::size_t>(expected.empty() ? 0 : style.letterGap);
    expected.insert(expected.end(), gap, Cell{" ", lightGrey, black});
    if (glyph != nullptr) expected.insert(expected.end(), glyph->begin(), glyph->end());
  }
  const AnsiScreen screen(packBulletin(wordsArt("AB BA", &style)).ansiLines);
  const int left = 1 + (79 - static_cast<int>(expected.size())) / 2;
  for (int column = 1; column <= AnsiScreen::columns; ++column) {
    // Left of the art this subtraction goes below zero and wraps to a huge index, so column >=
    // left has to be tested before the index is used.
    const auto at = static_cast<std::size_t>(column - left);
    const Cell want = column >= left && at < expected.size() ? expected[at] : Cell{" ", lightGrey, black};
    const AnsiScreen::Cell shown = screen.cell(1, column);
    EXPECT_EQ(shown.character, want.character) << column;
    EXPECT_EQ(shown.background, want.background) << column;
    // A blank shows no foreground, so its colour is not compared.
    if (shown.character != " ") {
      EXPECT_EQ(shown.foreground, want.colour) << column;
    }
  }
}

// FIGlet letters of lines and slashes are no blocks: the RIP title is the
// words in a stroke font, and no bar but the panel's is drawn.
TEST(PackBulletin, NonBlockFontDrawsItsRipTitleInAStrokeFont) {
  const LetterStyle style = figletStyle(figletFont());
  const HolidayBulletin bulletin = packBulletin(wordsArt("Ab", &style));
  EXPECT_EQ(readableText(bulletin.asciiLines[0]), std::string(38, ' ') + "/\\b");
  const auto commands = ripCommands(bulletin.ripLines);
  EXPECT_EQ(ripBars(commands).size(), 1u);
  // The Y command selects the stroke font before the title is written; in the @ command the
  // coordinates stand between the sign and the words.
  EXPECT_NE(std::ranges::find(commands, "Y0A000500"), commands.end());
  EXPECT_TRUE(
      std::ranges::any_of(commands, [](const std::string& c) { return c.starts_with("@") && c.ends_with("Ab"); }));
}

// Toilet's block letters are drawn as bars, their heavy line as a light one.
TEST(PackBulletin, ToiletBlockFontIsShownInAllThreeFormats) {
  const LetterStyle style = figletStyle(toiletFont());
  const HolidayBulletin bulletin = packBulletin(wordsArt("HI", &style));
  EXPECT_EQ(readableText(bulletin.asciiLines[0]), std::string(37, ' ') + "█▀│▄");
  const AnsiScreen screen(bulletin.ansiLines);
  EXPECT_EQ(screen.rowText(1), std::string(37, ' ') + "█▀│▄" + std::string(39, ' '));
  EXPECT_EQ(ripBars(ripCommands(bulletin.ripLines)).size(), 1u);
}

// ░ a quarter, ▒ a half: cross-hatch and interleave; ▓ nearer solid than half.
TEST(PackBulletin, ShadesAreFilledInTheirNearestPatterns) {
  const LetterStyle style = theDrawStyle(theDrawFont({{1, {{'A', "\xB0\xB1\xB2", 3, 1}}}}), 0);
  const std::vector<DrawnBar> bars = ripBars(ripCommands(packBulletin(wordsArt("A", &style)).ripLines));
  // One bar for the panel and one for each of the three shades, in the order of the cells.
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_EQ(bars[1].pattern, 8);
  EXPECT_EQ(bars[2].pattern, 9);
  EXPECT_EQ(bars[3].pattern, 1);
  // Both edges belong to a bar, so neighbours that meet without gap or overlap differ by one.
  EXPECT_EQ(bars[3].x0, bars[2].x1 + 1);
}

// As the anniversary's: the ANSI screen frames the art, one blank from its
// letters, and the plain text has the art alone.
TEST(PackBulletin, OutlineFramesTheArtInBothFormats) {
  PackArt art = wordsArt("HAPPY DAY", &heavyStyle());
  art.headline = "A";
  // Measured before the outline is set, when the art stands on rows 2 to 6. The frame then takes
  // row 2, moves the art down to rows 3 to 7 and closes on row 8, while the art's columns stay the
  // same.
  const ArtBox box = artBox(packBulletin(art).asciiLines, 2, 5);
  art.outlineColour = blue;
  const HolidayBulletin bulletin = packBulletin(art);
  const AnsiScreen ascii(bulletin.asciiLines);
  const AnsiScreen ansi(bulletin.ansiLines);
  // Two columns out from the art: one for the blank and one for the frame itself.
  const int left = box.firstColumn - 2;
  const int right = box.lastColumn + 2;
  for (const AnsiScreen* screen : {&ascii, &ansi}) {
    for (int column = left; column <= right; ++column) {
      const bool end = column == left || column == right;
      // The corners are half blocks turned towards the side bars, so the frame looks rounded.
      EXPECT_EQ(screen->cell(2, column).character, end ? "▄" : "▀") << column;
      EXPECT_EQ(screen->cell(8, column).character, end ? "▀" : "▄") << column;
    }
    for (int row = 3; row <= 7; ++row) {
      EXPECT_EQ(screen->cell(row, left).character, "█") << row;
      EXPECT_EQ(screen->cell(row, left + 1).character, " ") << row;
      EXPECT_EQ(screen->cell(row, right).character, "█") << row;
      EXPECT_EQ(screen->cell(row, right - 1).character, " ") << row;
    }
    for (int row = 1; row <= AnsiScreen::rows; ++row) EXPECT_EQ(screen->cell(row, 80).character, " ") << row;
  }
  EXPECT_EQ(ansi.cell(2, left).foreground, blue);
  EXPECT_EQ(ansi.cell(5, right).foreground, blue);
}

TEST(PackBulletin, OutlinedArtMustLeaveRoomForItsFrame) {
  PackArt art = wordsArt("NORTHGABLE BBS", &heavyStyle());
  art.outlineColour = blue;
  EXPECT_THROW(packBulletin(art), ArtError);
  // -1 means no outline. The frame and its blanks take four columns more, which is what these
  // words lack room for: without it they fit.
  art.outlineColour = -1;
  EXPECT_NO_THROW(packBulletin(art));
}

// Every letter is one solid column as tall as the font.
std::string solidFont(int rows) {
  // The header gives the same number for height and baseline, and its last 0 says that no comment
  // lines follow, so the glyphs start on the next line.
  std::string font = "tlf2a$ " + std::to_string(rows) + " " + std::to_string(rows) + " 4 0 0\n";
  for (int code = 32; code <= 126; ++code) {
    // One @ ends a row and two end the glyph, so only the last row gets the pair.
    for (int row = 0; row < rows; ++row) font += row < rows - 1 ? "█@\n" : "█@@\n";
  }
  return font;
}

// The RIP panel at its fullest: a headline and four text lines under the art.
PackArt fullPanelArt(const LetterStyle* style) {
  PackArt art = wordsArt("HI", style);
  art.headline = "A";
  art.textLines = {"one", "two", "three", "four"};
  return art;
}

// Found when the pack is checked, not on the holiday's day.
TEST(PackBulletin, ArtTallerThanTheRipPanelHoldsIsRefusedBeforeDrawing) {
  // One row over the limit. The check and the drawing must both refuse it, or a pack could pass
  // the check and fail later.
  const LetterStyle style = figletStyle(solidFont(17));
  const PackArt art = fullPanelArt(&style);
  EXPECT_THROW(checkPackArt(art), ArtError);
  try {
    packBulletin(art);
    FAIL() << "drawn";
  } catch (const ArtError& e) {
    EXPECT_EQ(std::string(e.what()), "the font is 17 rows tall; at most 16 fit the RIP screen");
  }
}

TEST(PackBulletin, TheTallestArtThatFitsIsDrawnUnderAHeadlineAndFourTextLines) {
  const LetterStyle style = figletStyle(solidFont(16));
  const HolidayBulletin bulletin = packBulletin(fullPanelArt(&style));
  for (const std::string& line : bulletin.ripLines) EXPECT_LE(line.size(), 80u);
}

// A FIGlet font may draw a letter that the RIP title's stroke font cannot
// write; the check finds it as drawing would.
TEST(PackBulletin, StrokeTitleWordsCodePage437CannotShowAreFoundByTheCheck) {
  // A glyph tagged with its character code is added after the font's own; its two rows must match
  // the font's height.
  const LetterStyle style = figletStyle(figletFont() + "0x141  LATIN CAPITAL LETTER L WITH STROKE\nL/@\nL_@@\n");
  const PackArt art = wordsArt("Ł", &style);
  const std::string cause = "the RIP title \"Ł\" has a character that code page 437 cannot show";
  // Both calls go through one loop so that they are held to the same message, whichever of them
  // finds the cause first.
  for (const auto& step :
       {std::function<void()>([&] { checkPackArt(art); }), std::function<void()>([&] { packBulletin(art); })}) {
    try {
      step();
      FAIL() << "passed";
    } catch (const ArtError& e) {
      EXPECT_EQ(std::string(e.what()), cause);
    }
  }
}

// Where letters share a column, its cell takes the colour of the letter it shows.
TEST(FigletLayout, SmushedCellTakesTheColourOfTheLetterShown) {
  // The letters overlap by one column. On the top row a and b meet and b is shown, giving "xby";
  // on the second row two blanks meet, giving "x y".
  const LetterStyle style = figletStyle(layoutFont("0 0 0 128", {"xa", "x "}, {"by", " y"}));
  const PackArt art{.name = "Font Day", .words = "LR", .style = &style, .letterColours = {lightRed, yellow}};
  const AnsiScreen screen(packBulletin(art).ansiLines);
  EXPECT_EQ(screen.rowText(1).substr(38, 3), "xby");
  EXPECT_EQ(screen.rowText(2).substr(38, 3), "x y");
  EXPECT_EQ(screen.cell(1, 39).foreground, lightRed);
  // Column 40 is shared, but shows the second letter's b and so has the second colour.
  EXPECT_EQ(screen.cell(1, 40).foreground, yellow);
  EXPECT_EQ(screen.cell(2, 39).foreground, lightRed);
  EXPECT_EQ(screen.cell(2, 41).foreground, yellow);
}

}  // namespace
}  // namespace jubilaire
