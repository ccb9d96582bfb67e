#include "all_bulletins.h"
#include "anniversary_look.h"
#include "heavy_style.h"
#include "rendered_bulletin.h"
#include "support_board.h"
#include "utf8_cells.h"

#include <utility>

namespace jubilaire {

namespace {

// The ANSI version draws the board's name as two letter groups that a blue
// outline closes in; the plain text version has the name alone.
constexpr std::string_view boardName = "NORTHGABLE";
constexpr std::string_view northGroup = "NORTH";
constexpr std::string_view gableGroup = "GABLE";
constexpr int outlineTopEnd = 79;
constexpr int outlineBottomEnd = 76;

constexpr std::string_view services = ", Online Games/Graphic Related Messages/Files";

Piece outline(int row, int column, const std::string& text) {
  return {row, column, text, anniversaryLook.outlineColour, black, Shown::AnsiOnly};
}

// Each letter row's right edge piece and the column where it starts,
// slanting in towards the bottom.
struct EdgePiece {
  int column;
  const char* cells;
};
constexpr EdgePiece rightEdges[] = {{79, "█"}, {78, "▄▀"}, {78, "█"}, {78, "█"}, {77, "▄▀"}};

// The outline's columns follow from the width of the first group: its letters
// start in column 3 and the divider stands one blank after them. The top and
// bottom edges turn at both ends and at the divider.
std::vector<Piece> outlinePieces(int dividerColumn) {
  std::vector<Piece> pieces{
      outline(2, 2,
              "▄" + repeated("▀", dividerColumn - 3) + "▄" + repeated("▀", outlineTopEnd - dividerColumn - 1) + "▄"),
      outline(8, 2,
              "▀" + repeated("▄", dividerColumn - 3) + "▀" + repeated("▄", outlineBottomEnd - dividerColumn - 1) + "▀"),
  };
  for (int row = 3; row <= 7; ++row) {
    pieces.push_back(outline(row, 1, "█"));
    pieces.push_back(outline(row, dividerColumn - 1, " █ "));
    pieces.push_back(outline(row, rightEdges[row - 3].column, rightEdges[row - 3].cells));
  }
  return pieces;
}

}  // namespace

// The headline and the address line around the name in its outline; the plain
// text version's address line is light grey.
BulletinDescription anniversaryDescription() {
  const std::string location(supportBoardLocation);
  const std::string phone(supportBoardPhone);
  const int dividerColumn = 3 + static_cast<int>(cellCount(artRow(heavyStyle(), northGroup, 1, 0))) + 1;
  std::vector<Piece> pieces = outlinePieces(dividerColumn);
  pieces.push_back({1, 3, std::string(anniversaryLook.headline), anniversaryLook.headlineColour});
  pieces.push_back({9, 1, location + ": " + phone + std::string(services), lightGrey, black, Shown::AsciiOnly});
  pieces.push_back(
      {9, 1, location + " " + phone + std::string(services), anniversaryLook.addressColour, black, Shown::AnsiOnly});
  const std::vector<std::vector<int>> letters(5, {anniversaryLook.letterColour});
  return {
      .name = "anniversary",
      .layout = Layout::RowPerLine,
      .pieces = pieces,
      .art = {{.style = &heavyStyle(),
               .words = std::string(boardName),
               .wordGap = 1,
               .row = 3,
               .column = 2,
               .colours = letters,
               .shown = Shown::AsciiOnly},
              {.style = &heavyStyle(),
               .words = std::string(northGroup),
               .wordGap = 1,
               .row = 3,
               .column = 3,
               .colours = letters,
               .shown = Shown::AnsiOnly},
              {.style = &heavyStyle(),
               .words = std::string(gableGroup),
               .wordGap = 1,
               .row = 3,
               .column = dividerColumn + 2,
               .colours = letters,
               .shown = Shown::AnsiOnly}},
      .ripLines =
          {
              std::string(ripFrameLine),
              "!|=00000001|c09|Y0A000500|@1H01Northgable BBS|S0601|F1P1809|FEQ1N09",
              "!|F2U1D09|FDK1I09|F3X1F09|FCE1I09|F4Q1A09|FA41P09|F5B1D09|F9K1I09",
              "!|F6X2209|F8I1D09|F7X1N09|c01|Y02000600|@2V0HAnniversary of|Y02000500",
              "!|@1A2H" + location + "  " + phone + "  - Graphic Related Messages\\",
              " & Files|#|#|#",
          },
  };
}

PackArt boardAnniversaryArt(std::string name, std::string words, const LetterStyle* style, std::string addressLine) {
  return {.name = std::move(name),
          .headline = std::string(anniversaryLook.headline),
          .words = std::move(words),
          .style = style,
          .rowColours = {anniversaryLook.letterColour},
          .letterColours = {},
          .headlineColour = anniversaryLook.headlineColour,
          .textColour = anniversaryLook.addressColour,
          .textLines = {std::move(addressLine)},
          .outlineColour = anniversaryLook.outlineColour};
}

const HolidayBulletin& anniversaryBulletin() {
  static const HolidayBulletin bulletin = renderedBulletin(anniversaryDescription());
  return bulletin;
}

}  // namespace jubilaire
