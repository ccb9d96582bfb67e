/*
 * Describes a greeting in multicoloured letter art, with a hand-placed RIP drawing beside it, and
 * renders it once on first use. The text versions come from the art entry, while the RIP lines are
 * given in full, so a change to the words or their position has to be made in both.
 */
#include "all_bulletins.h"
#include "four_row_style.h"
#include "rendered_bulletin.h"

namespace jubilaire {

// Red, green and white letters in turn, bright in the upper two rows; the ANSI
// art stands one column right of the plain text art.
BulletinDescription seasonsGreetingsDescription() {
  // Both lists keep the same order of hues, so a letter that is bright red in its upper rows is
  // red in its lower ones.
  const std::vector<int> bright{lightRed, lightGreen, white};
  const std::vector<int> dim{red, green, lightGrey};
  // In the RIP lines the text is drawn in colour 4 first, and each flood fill then stops at that
  // colour. The fill points are tied to the text's position: "161C" is x 42, y 48.
  return {
      .name = "Season's Greetings",
      .layout = Layout::RowPerLine,
      .pieces = {},
      .art = {{.style = &fourRowStyle(),
               .words = "SEASONS GREETINGS",
               .wordGap = 4,
               .row = 1,
               .column = 1,
               .colours = {bright, bright, dim, dim},
               .ansiShift = 1}},
      .firstLineFromColumnOne = false,
      .ripLines =
          {
              std::string(ripFrameLine),
              "!|=00000001|c04|Y04000800|@0E01Seasons Greetings|S0102|F161C04|F1K1A04",
              "!|F161M04|F0V1104|F0X2604|F142404|F130V04|F1X1S04|F222404|F261L04",
              "!|F2C1I04|F2D1F04|F2Q1Z04|F2S2504|F2X1W04|F391P04|F3C2304|F431Z04",
              "!|F3T1M04|F411L04|F4A1Z04|F4S2304|F4Z2404|F531S04|F5E1H04|F5Z2304",
              "!|F6F1G04|F6J1H04|F7A1Z04|F701M04|F781L04|F7H1Z04|F931Y04|F931404",
              "!|F9T0Y04|F9W0W04|F9X1L04|F9Y1T04|F9X2204|FA21J04|FA32404|FA71Q04",
              "!|FAL2404|FAP2304|FB01D04|FBD1S04|FBI2404|FBM1L04|FBS1I04|FBT1F04",
              "!|FC71S04|FCC2404|FCG1L04|FCM1I04|FCN1F04|FD62304|FDB2404|FDO1F04",
              "!|FDR1F04|FDT2304|FED2304|FET1G04|FEX1H04|FFH2304|FFN2K04|FFP1R04",
              "!|FFP2O04|FG01H04|FGS1Z04|FGI1M04|FGQ1L04|FGZ1Z04|#|#|#",
          },
  };
}

const HolidayBulletin& seasonsGreetingsBulletin() {
  static const HolidayBulletin bulletin = renderedBulletin(seasonsGreetingsDescription());
  return bulletin;
}

}  // namespace jubilaire
