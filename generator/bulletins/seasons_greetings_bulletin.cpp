#include "ansi_art.h"
#include "bulletins.h"
#include "four_row_style.h"
#include "readable_bulletin.h"

namespace jubilaire {

namespace {

constexpr std::string_view greeting = "SEASONS GREETINGS";
constexpr int wordGap = 4;

// Rows 1 and 2 are bright, 3 and 4 not; each line's first code sets that.
const std::vector<std::string> rowOpeningCodes{"\033[0;1;31m", "\033[31m", "\033[0;31m", "\033[31m"};

// The ANSI art stands one column right of the ASCII art, the first line
// reaching its first mark by a cursor forward and the others by blanks.
std::string ansiRow(std::size_t row) {
  auto codes = codesInTurn({"\033[31m", "\033[32m", "\033[37m"}, letterCount(greeting));
  codes[0] = rowOpeningCodes[row];
  const std::string cells = trimTrailingBlanks(artRow(fourRowStyle(), greeting, wordGap, row, codes));
  if (row == 0) {
    return "\033[2C" + ansiArtRow(cells);
  }
  return " " + blanksAsCursorForward(cells);
}

HolidayBulletin seasonsGreetings() {
  HolidayBulletin b;
  b.asciiLines = asciiArtLines(fourRowStyle(), greeting, wordGap, 0);
  for (std::size_t row = 0; row < fourRowStyle().rowCount; ++row) {
    b.ansiLines.push_back(ansiRow(row));
  }
  b.ansiLines.back() += "\033[0m";
  b.ripLines = {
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
  };
  b.ansiLinesBelowPrologue = b.ansiLines;
  return encodedBulletin(b);
}

}  // namespace

const HolidayBulletin& seasonsGreetingsBulletin() {
  static const HolidayBulletin bulletin = seasonsGreetings();
  return bulletin;
}

}  // namespace jubilaire
