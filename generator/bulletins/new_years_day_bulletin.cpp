#include "ansi_art.h"
#include "bulletins.h"
#include "four_row_style.h"
#include "readable_bulletin.h"

namespace jubilaire {

namespace {

// What starts each screen row of the packed ANSI version, the headline row
// included: rows 2 and 3 light magenta, 4 and 5 magenta.
const std::vector<std::string> rowStarts{
    "\033[34C\033[0;35m─\033[1m─ \033[37mHappy \033[35m─\033[0;35m─\033[2;1H\033[9C\033[1m",
    "\033[3;1H\033[9C",
    "\033[4;1H\033[9C\033[0;35m",
    "\033[5;1H\033[9C",
};

HolidayBulletin newYearsDay() {
  HolidayBulletin b;
  b.asciiLines.push_back(std::string(34, ' ') + "── Happy ──");
  std::string screen;
  const auto rows = artRows(fourRowStyle(), "NEW YEAR'S DAY", 4);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::string cells = trimTrailingBlanks(rows[row]);
    b.asciiLines.push_back(std::string(9, ' ') + cells);
    screen += rowStarts[row] + blanksAsCursorForward(cells);
  }
  b.ansiLines = packLines(screen + "\033[0m");
  b.ripLines = {
      std::string(ripFrameLine),
      "!|=00000001|c0F|Y06000700|@3A06New Years Day|c0D|@3907New Years Day",
      "!|c05|@3708New Years Day|c0D|Y06000200|@4I05Happy...|c05|@4G06Happy...",
      "!|#|#|#",
  };
  return encodedBulletin(b);
}

}  // namespace

const HolidayBulletin newYearsDayBulletin = newYearsDay();

}  // namespace jubilaire
