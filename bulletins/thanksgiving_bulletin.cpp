#include "all_bulletins.h"
#include "rendered_bulletin.h"
#include "three_row_style.h"

namespace jubilaire {

// Brown and red letters in turn one empty row below a red headline; the art
// and the closing reset each go on from the line before.
BulletinDescription thanksgivingDescription() {
  return {
      .name = "Thanksgiving",
      .layout = Layout::Packed,
      .pieces = {{1, 32, "─", red},
                 {1, 33, "─", lightRed},
                 {1, 35, "Have a great", white},
                 {1, 48, "─", lightRed},
                 {1, 49, "─", red}},
      .art = {{.style = &threeRowStyle(),
               .words = "THANKSGIVING",
               .wordGap = 1,
               .row = 3,
               .column = 12,
               .colours = std::vector(3, std::vector{brown, red})}},
      .lineStarts = {{3, 12}, {5, afterLastPiece}},
      .ripLines =
          {
              std::string(ripFrameLine) + "|c06",
              "!|Y0A000500|@2V03Thanksgiving|S0404|F3D0X06|S0504|F491E06|S0404",
              "!|F5R1A06|S0504|F6B1D06|S0404|F7J1O06|S0504|F8U1B06|S0404|F9S1B06",
              "!|S0504|FAI0Y06|FAI1J06|S0404|FBE2506|S0504|FC30Z06|FC31J06|S0404",
              "!|FCK1E06|S0504|FE52406|c04|Y06000200|@2V02Have A Great|#|#|#",
          },
  };
}

const HolidayBulletin& thanksgivingBulletin() {
  static const HolidayBulletin bulletin = renderedBulletin(thanksgivingDescription());
  return bulletin;
}

}  // namespace jubilaire
