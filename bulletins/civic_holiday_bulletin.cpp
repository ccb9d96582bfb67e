/*
 * Describes the Civic Holiday bulletin and renders it once, when it is first asked for.
 */
#include "all_bulletins.h"
#include "rendered_bulletin.h"
#include "three_row_style.h"

namespace jubilaire {

// Cyan, light blue and blue art rows under the light cyan headline.
BulletinDescription civicHolidayDescription() {
  // Each art row has a list of a single colour, so all its letters share it. There must be as many
  // lists as the style has rows, or the layout throws.
  return {
      .name = "Civic Holiday",
      .layout = Layout::Packed,
      .pieces = {{1, 34, "Have a great", lightCyan}},
      .art = {{.style = &threeRowStyle(),
               .words = "CIVIC HOLIDAY",
               .wordGap = 4,
               .row = 2,
               .column = 14,
               .colours = {{cyan}, {lightBlue}, {blue}}}},
      .ripLines =
          {
              std::string(ripFrameLine) + "|c01",
              "!|Y07000700|@2S0BCivic Holiday|c09|Y06000200|@3602Have A Great|#|#|#",
          },
  };
}

const HolidayBulletin& civicHolidayBulletin() {
  static const HolidayBulletin bulletin = renderedBulletin(civicHolidayDescription());
  return bulletin;
}

}  // namespace jubilaire
