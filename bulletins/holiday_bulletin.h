#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// The light-grey panel with a white border that opens every holiday RIP bulletin,
// sometimes with the colour of its first text appended.
inline constexpr std::string_view ripFrameLine = "!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W";

// The contents of one holiday's three bulletins: lines of code page 437 bytes,
// without their line ends and without the clear-screen first lines.
struct HolidayBulletin {
  std::vector<std::string> asciiLines;
  std::vector<std::string> ansiLines;
  std::vector<std::string> ripLines;
  // The ANSI lines drawn from screen row 2, where the clear-screen prologue's line
  // end leaves the cursor: rows placed by absolute cursor positioning move down too.
  std::vector<std::string> ansiLinesBelowPrologue;
};

}  // namespace jubilaire
