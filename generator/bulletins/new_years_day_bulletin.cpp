/*
 * Draws a New Year greeting as text, ANSI and RIP lines. Both text versions share the same trimmed
 * art rows, and the ANSI screen is made once for each possible headline row before everything is
 * encoded.
 */
#include "ansi_art.h"
#include "bulletins.h"
#include "four_row_style.h"
#include "readable_bulletin.h"

namespace jubilaire {

namespace {

std::vector<std::string> artRowsCells() {
  std::vector<std::string> cells;
  for (const auto& row : artRows(fourRowStyle(), "NEW YEAR'S DAY", 4)) {
    // Only the right end is trimmed: leading blanks keep the letters aligned between rows.
    cells.push_back(trimTrailingBlanks(row));
  }
  return cells;
}

// The headline on screen row `top`, then the art rows below it: the first two
// light magenta, the other two magenta.
std::vector<std::string> ansiLines(int top) {
  // One entry per art row; an empty one keeps the colour in force. The first only adds bold to the
  // magenta that ends the headline, and the third resets it.
  const std::vector<std::string> rowColours{"\033[1m", "", "\033[0;35m", ""};
  std::string screen = "\033[34C\033[0;35m─\033[1m─ \033[37mHappy \033[35m─\033[0;35m─";
  const auto cells = artRowsCells();
  for (std::size_t row = 0; row < cells.size(); ++row) {
    // With `top` 1 the four rows land on screen rows 2 to 5, each starting in column 10, as after
    // the 9 ASCII blanks.
    screen += rowPosition(top + 1 + static_cast<int>(row)) + "\033[9C" + rowColours[row] + blanksAsCursorForward(cells[row]);
  }
  return packLines(screen + "\033[0m");
}

HolidayBulletin newYearsDay() {
  HolidayBulletin b;
  b.asciiLines.push_back(std::string(34, ' ') + "── Happy ──");
  for (const auto& cells : artRowsCells()) {
    b.asciiLines.push_back(std::string(9, ' ') + cells);
  }
  b.ansiLines = ansiLines(1);
  b.ansiLinesBelowPrologue = ansiLines(2);
  b.ripLines = {
      std::string(ripFrameLine),
      "!|=00000001|c0F|Y06000700|@3A06New Years Day|c0D|@3907New Years Day",
      "!|c05|@3708New Years Day|c0D|Y06000200|@4I05Happy...|c05|@4G06Happy...",
      "!|#|#|#",
  };
  return encodedBulletin(b);
}

}  // namespace

const HolidayBulletin& newYearsDayBulletin() {
  static const HolidayBulletin bulletin = newYearsDay();
  return bulletin;
}

}  // namespace jubilaire
