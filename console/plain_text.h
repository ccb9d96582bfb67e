#pragma once

#include <string>

#include "screen.h"

namespace jubilaire {

// The screen as lines of text for an output that is not a terminal (a log, say):
// no escape sequences, trailing blanks trimmed, ending with the last non-blank row.
std::string screenAsPlainText(const Screen& screen, bool utf8);

}  // namespace jubilaire
