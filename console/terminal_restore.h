#pragma once

#include <string>
#include <string_view>

#include "terminal_session.h"

namespace jubilaire {

inline constexpr std::string_view enterAlternateScreen = "\033[?1049h";

// What gives the terminal back when a session ends: default colours, the
// terminal's own cursor shape and a visible cursor, then the earlier screen
// when the session had one of its own.
std::string restoreAtEnd(const SessionOptions& options);

// The same for an end that can cut a sequence short (a signal, Ctrl-C, the
// window closed): first cancels any half-sent sequence, last starts a fresh line
// for the shell below the rows that the program draws on from the top left,
// unless the earlier screen comes back with its own cursor.
std::string restoreAtInterruption(const SessionOptions& options);

}  // namespace jubilaire
