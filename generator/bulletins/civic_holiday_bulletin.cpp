/*
 * Draws one holiday's greeting as plain text, ANSI and RIP lines, encoded together on the first
 * call and kept for later ones. The ANSI screen is built twice, for a headline on row 1 and on row
 * 2, because its art rows go to absolute screen rows.
 */
#include "ansi_art.h"
#include "bulletins.h"
#include "readable_bulletin.h"
#include "three_row_style.h"

namespace jubilaire {

namespace {

constexpr std::string_view title = "CIVIC HOLIDAY";
constexpr int wordGap = 4;

std::vector<std::string> asciiLines() {
  return appendLines({"                                 Have a great"},
                     asciiArtLines(threeRowStyle(), title, wordGap, 13));
}

// Cyan, light blue and blue art rows under the light cyan headline on screen
// row `top`.
std::vector<std::string> ansiLines(int top) {
  const auto rows = artRows(threeRowStyle(), title, wordGap);
  // The 0 in the first and third art colours drops the bold left by the line before; 13 columns
  // forward matches the ASCII indent.
  return packLines("\033[33C\033[0;1;36mHave a great" +
                   rowPosition(top + 1) + "\033[13C\033[0;36m" + ansiArtRow(rows[0]) +
                   rowPosition(top + 2) + "\033[13C\033[1;34m" + ansiArtRow(rows[1]) +
                   rowPosition(top + 3) + "\033[13C\033[0;34m" + ansiArtRow(rows[2]) + "\033[0m");
}

}  // namespace

const HolidayBulletin& civicHolidayBulletin() {
  static const HolidayBulletin bulletin = encodedBulletin({
      asciiLines(),
      ansiLines(1),
      {
          std::string(ripFrameLine) + "|c01",
          "!|Y07000700|@2S0BCivic Holiday|c09|Y06000200|@3602Have A Great|#|#|#",
      },
      ansiLines(2),
  });
  return bulletin;
}

}  // namespace jubilaire
