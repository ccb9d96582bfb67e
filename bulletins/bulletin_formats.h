#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "day_bulletin.h"
#include "holiday_bulletin.h"

namespace jubilaire {

struct BulletinDescription;

// Black background, clear the caller's screen, then home the cursor: a terminal that
// keeps the VT100 rule leaves it below the board's text after the clear.
inline constexpr std::string_view ansiClearPrologue = "\033[40m\033[2J\033[H";
// Status bar off, mouse fields gone, full-screen text window and viewport cleared,
// copy drawing mode.
inline constexpr std::string_view ripResetLine = "!|1\0330000$SBAROFF$|1K|*|W00";

// One format a bulletin is written in: a fourth is its renderer, its lines in
// HolidayBulletin, its drawn file in DayBulletin and a row of bulletinFormats.
struct BulletinFormat {
  std::string_view name;     // "ASCII", as the start-up box names it
  std::string_view packKey;  // its drawn file's key in a pack's set of files
  // The readable lines of a description with its first row on screen row `firstRow`.
  std::vector<std::string> (*render)(const BulletinDescription& description, int firstRow);
  std::vector<std::string> HolidayBulletin::*lines;
  // The lines drawn below the clear-screen first line; `lines` where the row
  // does not move them.
  std::vector<std::string> HolidayBulletin::*linesBelowPrologue;
  std::optional<std::string> DayBulletin::*drawnFile;
  // The first line that clears the caller's screen, when the settings ask for
  // it; empty where the format has none.
  std::string_view clearPrologue;
};

// Each format's renderer, as the table takes them.
std::vector<std::string> asciiRendering(const BulletinDescription& description, int firstRow);
std::vector<std::string> ansiRendering(const BulletinDescription& description, int firstRow);
std::vector<std::string> ripRendering(const BulletinDescription& description, int firstRow);

// In the order the files are written and the start-up box lists them.
inline constexpr std::array<BulletinFormat, 3> bulletinFormats = {{
    {"ASCII",
     "ascii",
     asciiRendering,
     &HolidayBulletin::asciiLines,
     &HolidayBulletin::asciiLines,
     &DayBulletin::asciiFile,
     {}},
    {"ANSI", "ansi", ansiRendering, &HolidayBulletin::ansiLines, &HolidayBulletin::ansiLinesBelowPrologue,
     &DayBulletin::ansiFile, ansiClearPrologue},
    {"RIP", "rip", ripRendering, &HolidayBulletin::ripLines, &HolidayBulletin::ripLines, &DayBulletin::ripFile,
     ripResetLine},
}};

}  // namespace jubilaire
