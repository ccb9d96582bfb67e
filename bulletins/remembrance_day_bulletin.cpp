/*
 * Lays a holiday's banner out as data, a box with letter art inside and ready-made RIP lines, and
 * has it rendered on the first call. Later calls return the same stored bulletin.
 */
#include "all_bulletins.h"
#include "four_row_style.h"
#include "rendered_bulletin.h"
#include "utf8_cells.h"

namespace jubilaire {

// Bright red on red, box and letters alike.
BulletinDescription remembranceDayDescription() {
  // The 74 rules and two corners span columns 3 to 78, so the side bars below stand at 3 and 78.
  // Change the three together.
  const std::string rule = repeated("─", 74);
  std::vector<Piece> box{{1, 3, "┌" + rule + "┐", lightRed, red}, {6, 3, "└" + rule + "┘", lightRed, red}};
  for (int row = 2; row <= 5; ++row) {
    box.push_back({row, 3, "│", lightRed, red});
    box.push_back({row, 78, "│", lightRed, red});
  }
  return {
      .name = "Remembrance Day",
      .layout = Layout::RowPerLine,
      .pieces = box,
      .art = {{.style = &fourRowStyle(),
               .words = "REMEMBRANCE DAY",
               .wordGap = 4,
               .row = 2,
               .column = 5,
               .colours = std::vector(4, std::vector{lightRed}),
               .background = red}},
      .ripLines = {std::string(ripFrameLine) + "|c0C",
                   "!|Y07000600|@1O0JRememberance Day|c04|@1M0KRememberance Day|#|#|#"},
  };
}

const HolidayBulletin& remembranceDayBulletin() {
  static const HolidayBulletin bulletin = renderedBulletin(remembranceDayDescription());
  return bulletin;
}

}  // namespace jubilaire
