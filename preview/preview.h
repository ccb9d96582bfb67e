#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "holiday_calendar.h"
#include "clock.h"
#include "file_system.h"
#include "settings.h"

namespace jubilaire {

// The whole of jubl-preview: the exit status for these arguments. The clock
// gives --check its first year.
int runPreview(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const Clock& clock = SystemClock());

// Settings naming "JUBLDT.ASC", "JUBLDT.ANS" and "JUBLDT.RIP" in the directory.
Settings previewSettings(std::string_view directory, bool clear);

// The holidays a preview knows: the built-in ones and its packs'.
struct PreviewHolidays {
  HolidayCalendar calendar = HolidayCalendar();
  bool countdown = false;
  std::vector<HolidayEntry> packHolidays;
};

// Writes what JUBL writes on the date with these settings and holidays; the
// date's holiday, nullptr for none.
const HolidayEntry* writePreview(Files& files, const std::string& dateString, const Settings& settings,
                                 const PreviewHolidays& holidays);

}  // namespace jubilaire
