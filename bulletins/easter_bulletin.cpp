#include "all_bulletins.h"
#include "rendered_bulletin.h"
#include "three_row_style.h"

namespace jubilaire {

// White, light cyan and cyan art rows one empty row below a cyan headline. The
// first art row takes a line of its own; the middle one is cut between its words.
BulletinDescription easterDescription() {
  return {
      .name = "Easter",
      .layout = Layout::Packed,
      .pieces = {{1, 32, "─", cyan},
                 {1, 33, "─", lightCyan},
                 {1, 35, "Have a great", white},
                 {1, 48, "─", lightCyan},
                 {1, 49, "─", cyan}},
      .art = {{.style = &threeRowStyle(),
               .words = "EASTER WEEKEND",
               .wordGap = 3,
               .row = 3,
               .column = 9,
               .colours = {{white}, {lightCyan}, {cyan}}}},
      .lineStarts = {{3, 9}, {4, 0}, {4, 40}},
      .ripLines =
          {
              std::string(ripFrameLine) + "|c09",
              "!|Y0A000500|@1901Easter Weekend|S0103|F1E0V09|F301909|F3X1909|F4Q1809",
              "!|F5J1809|F6J1D09|F7X1609|FAA1C09|FBD1A09|FC21K09|FD71G09|FEJ1A09",
              "!|FFL1A09|Y05000200|@1801Have A Great|#|#|#",
          },
  };
}

const HolidayBulletin& easterBulletin() {
  static const HolidayBulletin bulletin = renderedBulletin(easterDescription());
  return bulletin;
}

}  // namespace jubilaire
