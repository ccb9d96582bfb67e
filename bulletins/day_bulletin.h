#pragma once

#include <optional>
#include <string>

#include "holiday_bulletin.h"

namespace jubilaire {

// What one day's bulletins are: the lines of each format, or in place of a
// format's lines the sysop's own drawn file, written as it is.
struct DayBulletin {
  HolidayBulletin lines{};
  std::optional<std::string> asciiFile{};
  std::optional<std::string> ansiFile{};
  std::optional<std::string> ripFile{};
};

}  // namespace jubilaire
