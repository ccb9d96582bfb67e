#include "ansi_art.h"
#include "bulletins.h"
#include "readable_bulletin.h"
#include "three_row_style.h"

namespace jubilaire {

namespace {

constexpr std::string_view title = "EASTER WEEKEND";
constexpr int wordGap = 3;

std::vector<std::string> asciiLines() {
  return appendLines({"                               ── Have a great ──", ""},
                     asciiArtLines(threeRowStyle(), title, wordGap, 8));
}

// The headline on screen row `top` leaves the drawing position at the art's
// first row, where the white first row goes on. The two rows below take three
// lines, the first of them ending between the words of the middle row.
std::vector<std::string> ansiLines(int top) {
  const auto rows = artRows(threeRowStyle(), title, wordGap);
  const std::size_t firstWordEnd = artRow(threeRowStyle(), title.substr(0, title.find(' ')), wordGap, 1).size();
  const std::vector<std::string> upperRows{
      "\033[31C\033[0;36m─\033[1m─ \033[37mHave a great \033[36m─\033[0;36m─" + rowPosition(top + 1) +
          rowPosition(top + 2) + "\033[8C\033[s",
      "\033[u\033[1;37m" + ansiArtRow(rows[0]),
      rowPosition(top + 3) + "\033[8C\033[36m" + ansiArtRow(rows[1].substr(0, firstWordEnd)) + "\033[s",
  };
  return appendLines(upperRows, packLines("\033[u" + blanksAsCursorForward(rows[1].substr(firstWordEnd)) +
                                          rowPosition(top + 4) + "\033[8C\033[0;36m" + ansiArtRow(rows[2]) + "\033[0m"));
}

}  // namespace

const HolidayBulletin& easterBulletin() {
  static const HolidayBulletin bulletin = encodedBulletin({
      asciiLines(),
      ansiLines(1),
      {
          std::string(ripFrameLine) + "|c09",
          "!|Y0A000500|@1901Easter Weekend|S0103|F1E0V09|F301909|F3X1909|F4Q1809",
          "!|F5J1809|F6J1D09|F7X1609|FAA1C09|FBD1A09|FC21K09|FD71G09|FEJ1A09",
          "!|FFL1A09|Y05000200|@1801Have A Great|#|#|#",
      },
      ansiLines(2),
  });
  return bulletin;
}

}  // namespace jubilaire
