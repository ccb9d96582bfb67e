#pragma once

#include <string>
#include <vector>

namespace jubilaire {

// The contents of one holiday's three bulletins: lines of code page 437 bytes,
// without their line ends and without the clear-screen first lines.
struct HolidayBulletin {
  std::vector<std::string> asciiLines;
  std::vector<std::string> ansiLines;
  std::vector<std::string> ripLines;
};

}  // namespace jubilaire
