#include "ansi_art.h"
#include "bulletins.h"
#include "readable_bulletin.h"
#include "three_row_style.h"

namespace jubilaire {

namespace {

constexpr std::string_view title = "THANKSGIVING";

std::vector<std::string> asciiLines() {
  return appendLines({"                               ── Have a great ──", ""},
                     asciiArtLines(threeRowStyle(), title, 1, 11));
}

std::string artRowInTurn(std::size_t row) {
  const auto codes = codesInTurn({"\033[33m", "\033[31m"}, letterCount(title));
  return ansiArtRow(artRow(threeRowStyle(), title, 1, row, codes));
}

// The headline on screen row `top` leaves the drawing position at the T's bar;
// the art goes on from there and every one of its lines is bridged, the
// closing reset too.
std::vector<std::string> ansiLines(int top) {
  const std::string headline = "\033[31C\033[0;31m─\033[1m─ \033[37mHave a great \033[31m─\033[0;31m─" +
                               rowPosition(top + 1) + rowPosition(top + 2) + "\033[11C\033[s";
  auto lines = appendLines({headline}, packLines("\033[u" + artRowInTurn(0) + rowPosition(top + 3) + "\033[13C" +
                                                 artRowInTurn(1) + rowPosition(top + 4) + "\033[13C" +
                                                 artRowInTurn(2) + "\033[s"));
  lines.push_back("\033[u\033[0m");
  return lines;
}

}  // namespace

const HolidayBulletin& thanksgivingBulletin() {
  static const HolidayBulletin bulletin = encodedBulletin({
      asciiLines(),
      ansiLines(1),
      {
          std::string(ripFrameLine) + "|c06",
          "!|Y0A000500|@2V03Thanksgiving|S0404|F3D0X06|S0504|F491E06|S0404",
          "!|F5R1A06|S0504|F6B1D06|S0404|F7J1O06|S0504|F8U1B06|S0404|F9S1B06",
          "!|S0504|FAI0Y06|FAI1J06|S0404|FBE2506|S0504|FC30Z06|FC31J06|S0404",
          "!|FCK1E06|S0504|FE52406|c04|Y06000200|@2V02Have A Great|#|#|#",
      },
      ansiLines(2),
  });
  return bulletin;
}

}  // namespace jubilaire
