/*
 * Draws the form and closing screens on a console without display or keys and inspects the
 * resulting cells. The helpers expectBox, expectBlank and expectText each check one kind of area,
 * so between them the tests cover frames, gaps and texts along with their colours. Rows and
 * columns count from 1 on a screen of 25 by 80. The last tests pin down how centerText picks its
 * column.
 */
#include "editor_screens.h"

#include <gtest/gtest.h>

#include "support_board.h"

#include <string>

#include "cp437.h"
#include "scripted_console.h"

namespace jubilaire {
namespace {

constexpr unsigned char topLeft = 0xDA, topRight = 0xBF, bottomLeft = 0xC0, bottomRight = 0xD9;
constexpr unsigned char horizontal = 0xC4, vertical = 0xB3;
constexpr unsigned char fullBlock = 0xDB, upperHalf = 0xDF, lowerHalf = 0xDC;

// The high digit 1 is the blue background, so onBlue(9) gives 0x19, light blue on blue.
unsigned char onBlue(int foreground) { return static_cast<unsigned char>(0x10 | foreground); }

// All four edges belong to the box: {1, 1, 23, 80} has its right border in column 80.
struct Box {
  int top, left, bottom, right;
};

// The shading table: light blue (9) or black (0) edges, by edge and shading.
void expectBox(const Screen& s, Box b, bool raised) {
  // "light" colours the top and left edges, "dark" the bottom and right ones. For a sunken box the
  // values swap, so "light" then holds black, 0x10.
  const unsigned char light = onBlue(raised ? 9 : 0), dark = onBlue(raised ? 0 : 9);
  EXPECT_EQ(s.at(b.top, b.left), (Cell{topLeft, light}));
  EXPECT_EQ(s.at(b.top, b.right), (Cell{topRight, dark}));
  EXPECT_EQ(s.at(b.bottom, b.left), (Cell{bottomLeft, light}));
  EXPECT_EQ(s.at(b.bottom, b.right), (Cell{bottomRight, dark}));
  for (int c = b.left + 1; c < b.right; ++c) {
    EXPECT_EQ(s.at(b.top, c), (Cell{horizontal, light})) << "top " << c;
    // The logo's flourish crosses the bottom border of the upper left box at row 10, column 41.
    // That one cell is left out here and checked in FramesAndTheirShading.
    if (c != 41 || b.bottom != 10) {
      EXPECT_EQ(s.at(b.bottom, c), (Cell{horizontal, dark})) << "bottom " << c;
    }
  }
  for (int r = b.top + 1; r < b.bottom; ++r) {
    EXPECT_EQ(s.at(r, b.left), (Cell{vertical, light})) << "left " << r;
    EXPECT_EQ(s.at(r, b.right), (Cell{vertical, dark})) << "right " << r;
  }
}

void expectBlank(const Screen& s, int row, int firstColumn, int lastColumn, unsigned char attribute) {
  for (int c = firstColumn; c <= lastColumn; ++c) {
    EXPECT_EQ(s.at(row, c).character, ' ') << row << "," << c;
    // Only the background bits count, since a blank shows no foreground: 0x1F and 0x10 both pass
    // as blue.
    EXPECT_EQ(s.at(row, c).attribute & 0x70, attribute & 0x70) << row << "," << c;
  }
}

void expectText(const Screen& s, int row, int column, const std::string& text, unsigned char attribute) {
  EXPECT_EQ(cellText(s, row, column, static_cast<int>(text.size())), text) << row;
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    EXPECT_EQ(s.at(row, column + i).attribute, attribute) << row << "," << column + i;
  }
}

bool isLogoGlyph(unsigned char c) { return c == ' ' || c == fullBlock || c == upperHalf || c == lowerHalf; }

class FormScreen : public testing::Test {
 protected:
  FormScreen() { drawFormScreen(console_); }
  Console console_;
  // Bound to the screen of console_, which has to be declared first because members are built in
  // declaration order.
  const Screen& s_ = console_.screen();
};

TEST_F(FormScreen, FramesAndTheirShading) {
  expectBox(s_, {1, 1, 23, 80}, true);
  expectBox(s_, {2, 2, 10, 46}, false);
  expectBox(s_, {2, 48, 10, 79}, false);
  expectBox(s_, {12, 2, 22, 79}, false);
  // These two corners show where the shading changes sides: the top right one already has the
  // colour of the right edge, the bottom left one still that of the left edge.
  EXPECT_EQ(s_.at(1, 80).attribute, onBlue(0));
  EXPECT_EQ(s_.at(23, 1).attribute, onBlue(9));
  EXPECT_EQ(s_.at(10, 41), (Cell{fullBlock, onBlue(14)}));
}

TEST_F(FormScreen, BlueAreasAndBlackRowsBelow) {
  for (int row = 3; row <= 9; ++row) expectBlank(s_, row, 49, 78, 0x10);
  // Column 47 is the gap between the two upper boxes, which end at 46 and begin at 48.
  for (int row = 2; row <= 10; ++row) expectBlank(s_, row, 47, 47, 0x10);
  for (int row = 3; row <= 9; ++row) {
    expectBlank(s_, row, 3, 5, 0x10);
    expectBlank(s_, row, 42, 45, 0x10);
  }
  expectBlank(s_, 9, 6, 40, 0x10);
  // Row 11 holds "Configuration" in columns 13 to 25 and the end of the flourish in 36 to 40;
  // these three ranges are the rest of the row inside the outer frame.
  expectBlank(s_, 11, 2, 12, 0x10);
  expectBlank(s_, 11, 26, 35, 0x10);
  expectBlank(s_, 11, 41, 79, 0x10);
  for (int row = 17; row <= 21; ++row) expectBlank(s_, row, 3, 78, 0x10);
  for (int row = 24; row <= 25; ++row) {
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(s_.at(row, c), (Cell{' ', 0x07}));
  }
  EXPECT_EQ(console_.attribute(), 0x07);
}

TEST_F(FormScreen, LogoInItsBandsWithTheFlourish) {
  // One foreground for each logo row from 3 to 8, so row 6 uses bands[3], which is 14.
  const int bands[] = {15, 15, 15, 14, 12, 4};
  int letterCells = 0;
  for (int row = 3; row <= 8; ++row) {
    for (int c = 6; c <= 41; ++c) {
      const Cell cell = s_.at(row, c);
      EXPECT_TRUE(isLogoGlyph(cell.character)) << row << "," << c;
      // A blank shows no foreground, so its colour is left open. The count afterwards keeps an
      // empty logo from passing, as more than 80 of the 216 cells must be drawn.
      if (cell.character == ' ') continue;
      ++letterCells;
      EXPECT_EQ(cell.attribute, onBlue(bands[row - 3])) << row << "," << c;
    }
  }
  EXPECT_GT(letterCells, 80);
  // The flourish runs down column 41 from the logo through rows 9 and 10, then turns left along
  // row 11.
  EXPECT_NE(s_.at(8, 41).character, ' ');
  EXPECT_EQ(s_.at(9, 41), (Cell{fullBlock, onBlue(12)}));
  for (int c = 36; c <= 40; ++c) {
    EXPECT_TRUE(s_.at(11, c).character == upperHalf || s_.at(11, c).character == lowerHalf) << c;
    EXPECT_EQ(s_.at(11, c).attribute, onBlue(15));
  }
  expectText(s_, 11, 13, "Configuration", onBlue(15));
}

TEST_F(FormScreen, FormRowsWithTheirOfferedValues) {
  expectText(s_, 13, 3, "Enter path/name for the ANSI file  : ", onBlue(15));
  expectText(s_, 14, 3, "Enter path/name for the ASCII file : ", onBlue(15));
  expectText(s_, 15, 3, "Enter path/name for the RIP file   : ", onBlue(15));
  expectText(s_, 16, 3, "Clear Screen before displaying file? ", onBlue(15));
  // The 22 characters and 17 blanks make a field of 39 cells, columns 40 to 78. Only the first
  // field is bright white; the others are grey.
  expectText(s_, 13, 40, "C:\\BBS\\MISC\\JUBLDT.ANS" + std::string(17, ' '), onBlue(15));
  expectText(s_, 14, 40, "C:\\BBS\\MISC\\JUBLDT.ASC" + std::string(17, ' '), onBlue(7));
  expectText(s_, 15, 40, "C:\\BBS\\MISC\\JUBLDT.RIP" + std::string(17, ' '), onBlue(7));
  expectText(s_, 16, 40, "Y" + std::string(38, ' '), onBlue(7));
}

TEST(ClosingScreen, FramesTextsAndTheThankYouLine) {
  Console console;
  drawClosingScreen(console);
  const Screen& s = console.screen();
  // The shading is the reverse of the form's: here the outer frame is sunken and the inner boxes
  // are raised.
  expectBox(s, {1, 1, 12, 80}, false);
  expectBox(s, {2, 2, 8, 79}, true);
  expectBox(s, {9, 2, 11, 79}, true);
  EXPECT_EQ(s.at(1, 80).attribute, onBlue(9));
  EXPECT_EQ(s.at(12, 1).attribute, onBlue(0));
  expectText(s, 3, 34, "Support Sites", onBlue(15));
  expectBlank(s, 4, 3, 78, 0x10);
  expectText(s, 5, 34, "Northgable BBS", onBlue(3));
  expectBlank(s, 10, 3, 22, 0x10);
  expectText(s, 10, 23, "Another fine product made in ", onBlue(3));
  // The sentence before it has 29 characters, so it ends in column 51 and the highlighted word
  // follows directly.
  expectText(s, 10, 52, "Canada!", onBlue(11));
  expectBlank(s, 10, 59, 78, 0x10);
  expectText(s, 6, 28, std::string(supportBoardLocation), onBlue(3));
  expectText(s, 7, 34, std::string(supportBoardPhone), onBlue(3));
  for (int row = 13; row <= 25; ++row) {
    const std::string thanks = row == 14 ? "Thank you for choosing Jubilaire!" : "";
    const int column = row == 14 ? 24 : 1;
    // Each expected row adds up to 80 cells. For row 14 that is 23 blanks, 33 characters and 81 -
    // 24 - 33 = 24 blanks.
    EXPECT_EQ(cellText(s, row, 1, 80), std::string(column - 1, ' ') + thanks + std::string(81 - column - thanks.size(), ' '));
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(backgroundOf(s.at(row, c).attribute), 0) << row << "," << c;
  }
  expectText(s, 14, 24, "Thank you for choosing Jubilaire!", 0x07);
  EXPECT_EQ(s.cursorRow, 15);
  EXPECT_EQ(s.cursorColumn, 1);
  EXPECT_EQ(console.attribute(), 0x07);
}

TEST(CenterText, StartsAtTheRoundedHalfAndEndsTheLine) {
  // The column is 40 less half the length, and halves round to the even number. Length 71 gives
  // 4.5 and so 4, while 57 gives 11.5 and so 12. Plain rounding up or down would fail one of the
  // two.
  const std::pair<int, int> cases[] = {{71, 4}, {57, 12}, {9, 36}, {33, 24}, {24, 28}, {58, 11}, {72, 4}, {13, 34}};
  for (const auto& [length, column] : cases) {
    Console console;
    // Starting at column 70 shows that centerText sets the column itself and keeps only the row.
    console.locate(7, 70);
    centerText(console, std::string(length, 'x'));
    EXPECT_EQ(cellText(console.screen(), 7, column, length), std::string(length, 'x')) << length;
    EXPECT_EQ(console.screen().at(7, column - 1).character, ' ') << length;
    EXPECT_EQ(console.screen().cursorRow, 8);
    EXPECT_EQ(console.screen().cursorColumn, 1);
  }
}

TEST(CenterText, EmptyTextOnlyEndsTheLine) {
  Console console;
  console.locate(7, 70);
  centerText(console, "");
  EXPECT_EQ(cellText(console.screen(), 7, 1, 80), std::string(80, ' '));
  EXPECT_EQ(console.screen().cursorRow, 8);
  EXPECT_EQ(centeredColumn(0), 40);
}

}  // namespace
}  // namespace jubilaire
