#pragma once

#include <string_view>

namespace jubilaire {

// Draws an ANSI bulletin on standard output through the console, as a caller
// would see it, and waits for a key on standard input; the terminal is left as
// it was. Where standard output is not a terminal the screen is written as text.
// Returns the errno of a failed write, 0 when none failed. Throws
// TerminalTooSmall when the terminal cannot show the bulletin's 80 x 25 cells.
int showOnTerminal(std::string_view ansiBytes);

}  // namespace jubilaire
