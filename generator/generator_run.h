#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "calendar.h"
#include "clock.h"
#include "console.h"
#include "file_system.h"

namespace jubilaire {

// The whole life of JUBL: settings, start-up screen, year check, the day's
// bulletins and the finish. Returns the exit status: 0 after a normal run, else
// the failure handler's, with a line naming the cause of an Error 1 or 2
// on `diagnostics`. With the rules' calendar no four-digit year is refused.
// The holiday packs come before the built-in holidays; a bad one is an Error 1.
// A region given here wins over the one the packs choose.
int runGenerator(Console& console, Files& files, const Clock& clock, std::ostream& diagnostics,
                 Calendar calendar = Calendar::Table, const std::vector<std::string>& holidayFiles = {},
                 const std::string& region = {});

}  // namespace jubilaire
