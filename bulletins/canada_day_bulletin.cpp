/*
 * Describes the Canada Day bulletin as data and hands it to renderedBulletin once, on the first
 * request.
 */
#include "all_bulletins.h"
#include "four_row_style.h"
#include "rendered_bulletin.h"
#include "utf8_cells.h"

namespace jubilaire {

// A red frame with the title in its top edge, its sides stepping in around
// bright red and white letters.
BulletinDescription canadaDayDescription() {
  // On row 1 the left edge fills columns 14 to 33, the headline 35 to 46 and the right edge 48 to
  // 68. The four colour lists stand for the four art rows, and letters are counted across the word
  // gap: the D of DAY is letter 6 and so light red.
  return {
      .name = "Canada Day",
      .layout = Layout::RowPerLine,
      .pieces = {{1, 14, "┌" + repeated("─", 19), red},
                 {1, 35, "Have a happy", lightGrey},
                 {1, 48, repeated("─", 20) + "┐", red},
                 {2, 14, "│┌", red},
                 {2, 67, "┐│", red},
                 {3, 14, "└┤", red},
                 {3, 67, "├┘", red},
                 {4, 15, "│", red},
                 {4, 67, "│", red},
                 {5, 15, "└", red},
                 {5, 67, "┘", red}},
      .art = {{.style = &fourRowStyle(),
               .words = "CANADA DAY",
               .wordGap = 5,
               .row = 2,
               .column = 17,
               .colours = std::vector(4, std::vector{lightRed, white})}},
      .ripLines =
          {
              std::string(ripFrameLine) + "|c0C",
              "!|Y0A000500|@3C01Canada Day|S0604|F3X0X0C|F53180C|F66180C|F6Y160C",
              "!|F82190C|F96180C|FAZ0U0C|FC8160C|FD9200C|#|#|#",
          },
  };
}

// The static is built on the first call, and later calls return the same object.
const HolidayBulletin& canadaDayBulletin() {
  static const HolidayBulletin bulletin = renderedBulletin(canadaDayDescription());
  return bulletin;
}

}  // namespace jubilaire
