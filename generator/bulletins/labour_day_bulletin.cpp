#include "ansi_art.h"
#include "bulletins.h"
#include "four_row_style.h"
#include "readable_bulletin.h"

namespace jubilaire {

namespace {

constexpr std::string_view title = "LABOUR DAY";
constexpr int wordGap = 6;

std::vector<std::string> asciiLines() {
  return appendLines({"                                   Happy..."},
                     asciiArtLines(fourRowStyle(), title, wordGap, 15));
}

// Two bright red art rows under the red headline on screen row `top`, then two
// red ones; the red rows begin a line of their own.
std::vector<std::string> ansiLines(int top) {
  const auto rows = artRows(fourRowStyle(), title, wordGap);
  const auto brightRows = packLines("\033[35C\033[0;31mHappy..." +
                                    rowPosition(top + 1) + "\033[15C\033[1m" + ansiArtRow(rows[0]) +
                                    rowPosition(top + 2) + "\033[15C" + ansiArtRow(rows[1]));
  return appendLines(brightRows, packLines(rowPosition(top + 3) + "\033[15C\033[0;31m" + ansiArtRow(rows[2]) +
                                           rowPosition(top + 4) + "\033[15C" + ansiArtRow(rows[3]) + "\033[0m"));
}

}  // namespace

const HolidayBulletin& labourDayBulletin() {
  static const HolidayBulletin bulletin = encodedBulletin({
      asciiLines(),
      ansiLines(1),
      {
          std::string(ripFrameLine) + "|c01",
          "!|Y06000700|@2Y07L a b o r  D a y|c09|@2X08L a b o r  D a y|c03|@2W09L\\",
          " a b o r  D a y|c0B|@2V0AL a b o r  D a y|c0F|@2T0BL a b o r  D a y",
          "!|c09|Y06000100|@360AHappy...|#|#|#",
      },
      ansiLines(2),
  });
  return bulletin;
}

}  // namespace jubilaire
