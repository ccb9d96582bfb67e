/*
 * Draws a framed greeting from three sources: box pieces, rays that only the ANSI version shows,
 * and letter art inside the box. Without the rays the box still stands complete. The RIP lines are
 * separate and draw each text several times, slightly shifted and in another colour, so that the
 * last copy lies on top. The finished bulletin is kept after the first call.
 */
#include "all_bulletins.h"
#include "four_row_style.h"
#include "rendered_bulletin.h"
#include "utf8_cells.h"

namespace jubilaire {

namespace {

// A ray of the starburst: drawn in the ANSI version only.
Piece ray(int row, int column, const std::string& text, int colour) {
  // The background is spelled out only because the field after it, which limits the piece to ANSI,
  // has to be set.
  return {row, column, text, colour, black, Shown::AnsiOnly};
}

}  // namespace

// The green box with a tab on top, the starburst's red, bright red and yellow
// rays reaching out on both sides; the art goes from white to green downwards.
BulletinDescription victoriaDayDescription() {
  // The box runs from column 12 to 69 and the rays mirror each other around it: a mark at column c
  // on the left has its partner at 81 - c, such as 11 and 70 or 6 and 75. The art fills rows 4 to
  // 7, between the tab's lower edge in row 3 and the bottom edge in row 8, with one colour for
  // each row.
  return {
      .name = "Victoria Day",
      .layout = Layout::RowPerLine,
      .pieces =
          {
              {1, 14, "┌" + repeated("─", 17) + "┐", green},
              ray(2, 11, "│", red),
              {2, 12, "┌─┤", green},
              {2, 16, "Have a great...", white},
              {2, 32, "├" + repeated("─", 36) + "┐", green},
              ray(2, 70, "│", red),
              ray(3, 7, "\\", red),
              {3, 12, "│ └" + repeated("─", 17) + "┘", green},
              {3, 69, "│", green},
              ray(3, 74, "/", red),
              ray(4, 9, "\\ │", lightRed),
              {4, 12, "│", green},
              {4, 69, "│", green},
              ray(4, 70, "│ /", lightRed),
              ray(5, 6, "─", red),
              ray(5, 9, "─", lightRed),
              ray(5, 11, "·", yellow),
              {5, 12, "│", green},
              {5, 69, "│", green},
              ray(5, 70, "·", yellow),
              ray(5, 72, "─", lightRed),
              ray(5, 75, "─", red),
              ray(6, 9, "/ │", lightRed),
              {6, 12, "│", green},
              {6, 69, "│", green},
              ray(6, 70, "│ \\", lightRed),
              ray(7, 7, "/", red),
              {7, 12, "│", green},
              {7, 69, "│", green},
              ray(7, 74, "\\", red),
              ray(8, 11, "│", red),
              {8, 12, "└" + repeated("─", 56) + "┘", green},
              ray(8, 70, "│", red),
          },
      .art = {{.style = &fourRowStyle(),
               .words = "VICTORIA DAY",
               .wordGap = 4,
               .row = 4,
               .column = 14,
               .colours = {{white}, {lightGreen}, {lightGreen}, {green}}}},
      .ripLines =
          {
              std::string(ripFrameLine) + "|c0F",
              "!|Y05000600|@4K0BVictoria Day|c0A|@4I0CVictoria Day|c02|@4H0DVictoria \\",
              "Day|c0A|Y02000600|@4J0GHave A Great|c02|@4I0GHave A Great|#|#|#",
          },
  };
}

const HolidayBulletin& victoriaDayBulletin() {
  static const HolidayBulletin bulletin = renderedBulletin(victoriaDayDescription());
  return bulletin;
}

}  // namespace jubilaire
