#pragma once

#include <string_view>

#include "clock.h"
#include "day_bulletin.h"
#include "holiday_bulletin.h"
#include "settings.h"

namespace jubilaire {

// Black background, clear the caller's screen, then home the cursor: a terminal that
// keeps the VT100 rule leaves it below the board's text after the clear.
inline constexpr std::string_view ansiClearPrologue = "\033[40m\033[2J\033[H";
// Status bar off, mouse fields gone, full-screen text window and viewport cleared,
// copy drawing mode.
inline constexpr std::string_view ripResetLine = "!|1\0330000$SBAROFF$|1K|*|W00";
inline constexpr std::string_view noHolidayText = "There is no holiday for today, ";

// The configured files in the order ASCII, ANSI, RIP; an empty path skips its
// format. Throws FileError.
void writeHolidayBulletins(Files& files, const HolidayBulletin& bulletin, const Settings& settings);
// A day's bulletins, a drawn file byte for byte in place of its format's lines.
void writeDayBulletins(Files& files, const DayBulletin& bulletin, const Settings& settings);
// With a countdown, a second line under the text ("12 days until ...").
void writeNoHolidayBulletins(Files& files, const Settings& settings, const Clock& clock,
                             std::string_view countdown = {});

}  // namespace jubilaire
