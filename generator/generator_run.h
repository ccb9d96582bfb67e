#pragma once

#include <ostream>

#include "clock.h"
#include "console.h"

namespace jubilaire {

// The whole life of JUBL: settings, start-up screen, year check, the day's
// bulletins and the finish. Returns the exit status: 0 after a normal run, else
// the failure handler's.
int runGenerator(Console& console, const Clock& clock, std::ostream& diagnostics);

}  // namespace jubilaire
