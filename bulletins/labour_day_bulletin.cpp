#include "all_bulletins.h"
#include "four_row_style.h"
#include "rendered_bulletin.h"

namespace jubilaire {

// Two bright red art rows under the red headline, then two red ones; the red
// rows begin a line of their own.
BulletinDescription labourDayDescription() {
  return {
      .name = "Labour Day",
      .layout = Layout::Packed,
      .pieces = {{1, 36, "Happy...", red}},
      .art = {{.style = &fourRowStyle(),
               .words = "LABOUR DAY",
               .wordGap = 6,
               .row = 2,
               .column = 16,
               .colours = {{lightRed}, {lightRed}, {red}, {red}}}},
      .lineStarts = {{4, 0}},
      .ripLines =
          {
              std::string(ripFrameLine) + "|c01",
              "!|Y06000700|@2Y07L a b o r  D a y|c09|@2X08L a b o r  D a y|c03|@2W09L\\",
              " a b o r  D a y|c0B|@2V0AL a b o r  D a y|c0F|@2T0BL a b o r  D a y",
              "!|c09|Y06000100|@360AHappy...|#|#|#",
          },
  };
}

const HolidayBulletin& labourDayBulletin() {
  static const HolidayBulletin bulletin = renderedBulletin(labourDayDescription());
  return bulletin;
}

}  // namespace jubilaire
