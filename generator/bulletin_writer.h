#pragma once

#include <string_view>

#include "bulletin_formats.h"
#include "clock.h"
#include "day_bulletin.h"
#include "holiday_bulletin.h"
#include "settings.h"

namespace jubilaire {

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
