#pragma once

#include "console.h"
#include "settings.h"

namespace jubilaire {

// Paints rows 1 to 19 with the framed box; leaves the cursor at row 20, column 1.
void showStartupScreen(Console& console);

// One line per format from row 10 (ASCII, ANSI, RIP), then the wait line.
void showStatusLines(Console& console, const Settings& settings);

}  // namespace jubilaire
