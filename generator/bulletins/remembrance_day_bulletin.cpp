/*
 * Draws the Remembrance Day bulletin as ASCII, ANSI and RIP lines, the first two showing the same
 * art rows in a box 76 columns wide. It is built and encoded on the first call, and later calls
 * share that one object.
 */
#include "bulletins.h"
#include "four_row_style.h"
#include "readable_bulletin.h"

namespace jubilaire {

namespace {

const std::string boxTop = "┌" + repeated("─", 74) + "┐";
const std::string boxBottom = "└" + repeated("─", 74) + "┘";

// Columns 3 to 78 of an art line: the box's sides around one art row.
std::string boxedRow(const std::string& row) { return "│ " + row + " │"; }

HolidayBulletin remembranceDay() {
  HolidayBulletin b;
  b.asciiLines.push_back("  " + boxTop);
  // The cursor goes to the left margin, then two columns right. Black returns at the line's end so
  // that the red stops at the box.
  b.ansiLines.push_back("\033[255D\033[2C\033[0;1;31;41m" + boxTop + "\033[40m");
  for (const auto& row : artRows(fourRowStyle(), "REMEMBRANCE DAY", 4)) {
    b.asciiLines.push_back("  " + boxedRow(row));
    b.ansiLines.push_back("  \033[41m" + boxedRow(row) + "\033[40m");
  }
  b.asciiLines.push_back("  " + boxBottom);
  b.ansiLines.push_back("  \033[41m" + boxBottom + "\033[0m");
  b.ripLines = {
      std::string(ripFrameLine) + "|c0C",
      "!|Y07000600|@1O0JRememberance Day|c04|@1M0KRememberance Day|#|#|#",
  };
  b.ansiLinesBelowPrologue = b.ansiLines;
  return encodedBulletin(b);
}

}  // namespace

const HolidayBulletin& remembranceDayBulletin() {
  static const HolidayBulletin bulletin = remembranceDay();
  return bulletin;
}

}  // namespace jubilaire
