#include "ansi_art.h"
#include "bulletins.h"
#include "four_row_style.h"
#include "readable_bulletin.h"

namespace jubilaire {

namespace {

constexpr std::string_view title = "VICTORIA DAY";
constexpr int wordGap = 4;

// The art stands in the box from column 14, one blank from its walls.
std::vector<std::string> asciiLines() {
  std::vector<std::string> lines{
      "             ┌─────────────────┐",
      "           ┌─┤ Have a great... ├────────────────────────────────────┐",
      "           │ └─────────────────┘                                    │",
  };
  for (const auto& row : artRows(fourRowStyle(), title, wordGap)) {
    lines.push_back("           │ " + row + " │");
  }
  lines.push_back("           └────────────────────────────────────────────────────────┘");
  return lines;
}

// The green box with the starburst's red, bright red and yellow rays
// reaching out on both sides; the art goes from white to green downwards.
std::vector<std::string> ansiLines() {
  const auto rows = artRows(fourRowStyle(), title, wordGap);
  return {
      "\033[255D\033[13C\033[0;32m┌─────────────────┐",
      "\033[10C\033[31m│\033[32m┌─┤ \033[1;37mHave a great... \033[0;32m├────────────────────────────────────┐\033[31m│",
      "\033[6C\\    \033[32m│ └─────────────────┘\033[36C│    \033[31m/",
      "\033[8C\033[1m\\ │\033[0;32m│ \033[1;37m" + ansiArtRow(rows[0]) + " \033[0;32m│\033[1;31m│ /",
      "\033[5C\033[0;31m─  \033[1m─ \033[33m·\033[0;32m│ \033[1m" + ansiArtRow(rows[1]) +
          "  \033[0;32m│\033[1;33m· \033[31m─  \033[0;31m─",
      "\033[8C\033[1m/ │\033[0;32m│  \033[1m" + ansiArtRow(rows[2]) + "   \033[0;32m│\033[1;31m│ \\",
      "\033[6C\033[0;31m/    \033[32m│   " + ansiArtRow(rows[3]) + "   │    \033[31m\\",
      "\033[10C│\033[32m└────────────────────────────────────────────────────────┘\033[31m│\033[0m",
  };
}

}  // namespace

const HolidayBulletin& victoriaDayBulletin() {
  static const HolidayBulletin bulletin = encodedBulletin({
      asciiLines(),
      ansiLines(),
      {
          std::string(ripFrameLine) + "|c0F",
          "!|Y05000600|@4K0BVictoria Day|c0A|@4I0CVictoria Day|c02|@4H0DVictoria \\",
          "Day|c0A|Y02000600|@4J0GHave A Great|c02|@4I0GHave A Great|#|#|#",
      },
      ansiLines(),
  });
  return bulletin;
}

}  // namespace jubilaire
