#include "ansi_art.h"
#include "bulletins.h"
#include "heavy_style.h"
#include "readable_bulletin.h"
#include "support_board.h"

namespace jubilaire {

namespace {

// The board's name, drawn in the ANSI version as two letter groups that the
// blue outline closes in.
constexpr std::string_view boardName = "NORTHGABLE";
constexpr std::string_view northGroup = "NORTH";
constexpr std::string_view gableGroup = "GABLE";

const std::string location(supportBoardLocation);
const std::string phone(supportBoardPhone);
const std::string services = ", Online Games/Graphic Related Messages/Files";

const std::string white = "\033[1;37m";
const std::string blue = "\033[0;34m";

// The outline's columns follow from the width of the first group: its
// letters start in column 3 and the divider stands one blank after them.
const std::size_t northWidth = textCells(artRow(heavyStyle(), northGroup, 1, 0)).size();
const std::size_t dividerColumn = 3 + northWidth + 1;
const std::size_t gableColumn = dividerColumn + 2;
const std::string groupDivider = " █ ";
constexpr std::size_t outlineTopEnd = 79;
constexpr std::size_t outlineBottomEnd = 76;

// The top and bottom edges turn at both ends and at the divider.
const std::string outlineTop = "▄" + repeated("▀", dividerColumn - 3) + "▄" +
                               repeated("▀", outlineTopEnd - dividerColumn - 1) + "▄";
const std::string outlineBottom = "▀" + repeated("▄", dividerColumn - 3) + "▀" +
                                  repeated("▄", outlineBottomEnd - dividerColumn - 1) + "▀";

// Each letter row's right edge piece and the column where it starts,
// slanting in towards the bottom.
struct EdgePiece {
  std::size_t column;
  std::string cells;
};
const std::vector<EdgePiece> rightEdges{{79, "█"}, {78, "▄▀"}, {78, "█"}, {78, "█"}, {77, "▄▀"}};

std::string asciiRow(std::size_t row) {
  return " " + trimTrailingBlanks(artRow(heavyStyle(), boardName, 1, row));
}

// The outline's left edge comes first, in the blue still in force.
std::string ansiRow(std::size_t row) {
  const std::string north = artRow(heavyStyle(), northGroup, 1, row);
  const std::string gable = trimTrailingBlanks(artRow(heavyStyle(), gableGroup, 1, row));
  const EdgePiece& edge = rightEdges[row];
  const std::string blanks(edge.column - gableColumn - textCells(gable).size(), ' ');
  return "█ " + blanksAsCursorForward(white + north + blue + groupDivider + white + gable + blanks + blue + edge.cells);
}

HolidayBulletin anniversary() {
  HolidayBulletin b;
  b.asciiLines.push_back("  Anniversary of...");
  b.ansiLines.push_back("\033[255D\033[2C\033[0;36mAnniversary of...");
  b.ansiLines.push_back(" \033[34m" + outlineTop);
  for (std::size_t row = 0; row < heavyStyle().rowCount; ++row) {
    b.asciiLines.push_back(asciiRow(row));
    b.ansiLines.push_back(ansiRow(row));
  }
  b.asciiLines.push_back(location + ": " + phone + services);
  b.ansiLines.push_back(" " + outlineBottom);
  b.ansiLines.push_back("\033[36m" + location + " " + phone + services + "\033[0m");
  b.ripLines = {
      std::string(ripFrameLine),
      "!|=00000001|c09|Y0A000500|@1H01Northgable BBS|S0601|F1P1809|FEQ1N09",
      "!|F2U1D09|FDK1I09|F3X1F09|FCE1I09|F4Q1A09|FA41P09|F5B1D09|F9K1I09",
      "!|F6X2209|F8I1D09|F7X1N09|c01|Y02000600|@2V0HAnniversary of|Y02000500",
      "!|@1A2H" + location + "  " + phone + "  - Graphic Related Messages\\",
      " & Files|#|#|#",
  };
  b.ansiLinesBelowPrologue = b.ansiLines;
  return encodedBulletin(b);
}

}  // namespace

const HolidayBulletin& anniversaryBulletin() {
  static const HolidayBulletin bulletin = anniversary();
  return bulletin;
}

}  // namespace jubilaire
