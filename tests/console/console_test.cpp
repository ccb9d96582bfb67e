/*
 * Checks the console's screen model without display or keyboard: colours, cursor movement,
 * wrapping and scrolling. Each test builds its own Console, so the state it starts from is the
 * default one.
 */
#include "console.h"
#include "screen_text.h"

#include <gtest/gtest.h>

#include <string>

namespace jubilaire {
namespace {

TEST(Console, StartsGreyOnBlackAndClearsInTheCurrentColours) {
  Console console;
  EXPECT_EQ(console.attribute(), 0x07);
  console.setColor(14, 1);
  console.clear();
  EXPECT_EQ(console.screen().at(25, 80), (Cell{' ', 0x1E}));
  EXPECT_EQ(console.screen().cursorRow, 1);
  // Without a second argument the background stays blue. Of 31, the part above 15 becomes the
  // blink bit, giving 0x80 + 0x10 + 0x0F = 0x9F; the 3 that follows clears it again.
  console.setColor(31);
  EXPECT_EQ(console.attribute(), 0x9F);
  console.setColor(3);
  EXPECT_EQ(console.attribute(), 0x13);
}

TEST(Console, PrintWrapsAfterColumn80WithoutScrollingRowsAbove25) {
  Console console;
  console.locate(3, 79);
  console.print("ABC");
  EXPECT_EQ(console.screen().at(3, 80).character, 'B');
  EXPECT_EQ(console.screen().at(4, 1).character, 'C');
  console.locate(24, 1);
  // Filling row 24 moves the cursor to row 25 but must not scroll, so "AB" is still in row 3
  // afterwards.
  console.print(std::string(80, 'x'));
  EXPECT_EQ(console.screen().cursorRow, 25);
  EXPECT_EQ(console.screen().cursorColumn, 1);
  EXPECT_EQ(rowText(console.screen(), 3).substr(78), "AB");
}

TEST(Console, PrintLineAndLocate) {
  Console console;
  console.locate(5, 10);
  console.printLine("hi");
  EXPECT_EQ(console.screen().cursorRow, 6);
  EXPECT_EQ(console.screen().cursorColumn, 1);
  // With one argument only the column changes.
  console.locate(40);
  EXPECT_EQ(console.screen().cursorRow, 6);
  EXPECT_EQ(console.screen().cursorColumn, 40);
}

TEST(Console, LineEndOnTheLastRowScrolls) {
  Console console;
  console.locate(25, 1);
  console.printLine("bottom");
  EXPECT_EQ(rowText(console.screen(), 24).substr(0, 6), "bottom");
  EXPECT_EQ(console.screen().cursorRow, 25);
}

TEST(Console, TheRowScrolledInTakesTheCurrentColours) {
  Console console;
  console.setColor(14, 1);
  console.locate(25, 1);
  console.printLine("bottom");
  for (int column = 1; column <= Screen::columns; ++column) {
    EXPECT_EQ(console.screen().at(25, column), (Cell{' ', 0x1E})) << column;
  }
}

}  // namespace
}  // namespace jubilaire
