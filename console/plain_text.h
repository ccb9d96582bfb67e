#pragma once

#include <string>
#include <string_view>

#include "screen.h"

namespace jubilaire {

// How a line of text ends on this system: "\n", or "\r\n" on Windows.
extern const std::string_view plainTextLineEnd;

// The screen as lines of text for an output that is not a terminal (a log, say):
// no escape sequences, trailing blanks trimmed, ending with the last non-blank row.
std::string screenAsPlainText(const Screen& screen, bool utf8);

// The last row that shows a character; 0 for a blank screen.
int lastDrawnRow(const Screen& screen);

}  // namespace jubilaire
