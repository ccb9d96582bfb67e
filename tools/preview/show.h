#pragma once

#include <string_view>

namespace jubilaire {

// Draws an ANSI bulletin on standard output through the console, as a caller
// would see it, and waits for a key on standard input; the terminal is left as
// it was. Where standard output is not a terminal the screen is written as text.
void showOnTerminal(std::string_view ansiBytes);

}  // namespace jubilaire
