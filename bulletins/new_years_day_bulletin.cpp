/*
 * Describes the New Year's Day bulletin and renders it on first use, keeping the result.
 */
#include "all_bulletins.h"
#include "four_row_style.h"
#include "rendered_bulletin.h"

namespace jubilaire {

// Light magenta art over magenta, under a headline fading out to both sides.
BulletinDescription newYearsDayDescription() {
  // The headline fills columns 38 to 42, with column 37 and column 43 left blank between it and
  // the dashes. The art's first two rows are light magenta and the last two magenta, one list for
  // each row of the style.
  return {
      .name = "New Year's Day",
      .layout = Layout::Packed,
      .pieces = {{1, 35, "─", magenta},
                 {1, 36, "─", lightMagenta},
                 {1, 38, "Happy", white},
                 {1, 44, "─", lightMagenta},
                 {1, 45, "─", magenta}},
      .art = {{.style = &fourRowStyle(),
               .words = "NEW YEAR'S DAY",
               .wordGap = 4,
               .row = 2,
               .column = 10,
               .colours = {{lightMagenta}, {lightMagenta}, {magenta}, {magenta}}}},
      .ripLines =
          {
              std::string(ripFrameLine),
              "!|=00000001|c0F|Y06000700|@3A06New Years Day|c0D|@3907New Years Day",
              "!|c05|@3708New Years Day|c0D|Y06000200|@4I05Happy...|c05|@4G06Happy...",
              "!|#|#|#",
          },
  };
}

// Later calls return the bulletin that the first one built.
const HolidayBulletin& newYearsDayBulletin() {
  static const HolidayBulletin bulletin = renderedBulletin(newYearsDayDescription());
  return bulletin;
}

}  // namespace jubilaire
