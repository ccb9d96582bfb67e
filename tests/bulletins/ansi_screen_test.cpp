/*
 * Sends short escape sequences to AnsiScreen and reads cells back, checking its colour numbers and
 * cursor handling.
 */
#include "ansi_screen.h"

#include <gtest/gtest.h>

namespace jubilaire {
namespace {

TEST(AnsiScreen, ShowsPcGlyphsAndColours) {
  const AnsiScreen screen({"\033[255D\033[2C\033[0;36mAb\xDB", "\033[0;1;31;41m \xDF\033[40m\033[0m"});
  EXPECT_EQ(screen.rowText(1), "  Ab█" + std::string(75, ' '));
  EXPECT_EQ(screen.cell(1, 3).foreground, 3);
  EXPECT_EQ(screen.cell(1, 3).background, 0);
  EXPECT_EQ(screen.cell(2, 2).character, "▀");
  // Red is 1 in ANSI order and 4 on the PC; bold adds 8.
  EXPECT_EQ(screen.cell(2, 2).foreground, 12);
  EXPECT_EQ(screen.cell(2, 1).background, 4);
  EXPECT_EQ(screen.cell(2, 3).background, 0);
  EXPECT_EQ(screen.cell(3, 1).foreground, 7);
}

TEST(AnsiScreen, CursorForwardPositionSaveAndRestore) {
  const AnsiScreen screen({"x\033[3;1H\033[4Cy\033[s", "\033[uz\033[2;1H\033[1mw"});
  // The restore undoes the first line's CR LF, so z lands in column 6, right after y.
  EXPECT_EQ(screen.rowText(3), "    yz" + std::string(74, ' '));
  EXPECT_EQ(screen.cell(2, 1).character, "w");
  EXPECT_EQ(screen.cell(2, 1).foreground, 15);
}

}  // namespace
}  // namespace jubilaire
