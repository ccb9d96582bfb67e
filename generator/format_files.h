#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bulletin_formats.h"
#include "settings.h"

namespace jubilaire {

// Where JUBL writes a format and how its start-up box says so, on the row
// given by the format's place in the table from row 10.
struct FormatFile {
  const BulletinFormat* format;
  std::string Settings::*path;  // empty: the format is not made
  std::string_view notMaking;
  int notMakingWidth;  // the blanks after it clear whatever a longer line left
};

inline constexpr std::array<FormatFile, bulletinFormats.size()> formatFiles = {{
    {&bulletinFormats[0], &Settings::asciiFile, "■ Not making an ASCII file.", 77},
    {&bulletinFormats[1], &Settings::ansiFile, "■ Not making an ANSI file.", 76},
    {&bulletinFormats[2], &Settings::ripFile, "■ Not making a RIP file.", 77},
}};

}  // namespace jubilaire
