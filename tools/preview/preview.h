#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar.h"
#include "file_system.h"
#include "settings.h"

namespace jubilaire {

// The whole of jubl-preview: the exit status for these arguments.
int runPreview(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// Settings naming "JUBLDT.ASC", "JUBLDT.ANS" and "JUBLDT.RIP" in the directory.
Settings previewSettings(std::string_view directory, bool clear);

// Writes what JUBL writes on the date with these settings and calendar; the
// date's holiday, nullptr for none.
const HolidayEntry* writePreview(Files& files, const std::string& dateString, const Settings& settings,
                                 Calendar calendar = Calendar::Table);

}  // namespace jubilaire
