#pragma once

// The POSIX side's terminal modes as its key source sees them.
namespace jubilaire {

// Ctrl-Z read as a key in raw mode: the program's whole job stops, as the terminal
// would have stopped it, once a session has given the terminal back, so that the
// shell never shows its line in the session's colours.
void stopAsCtrlZWould();

// Readable after the session's terminal has been resized, or taken again after a
// stop; -1 while no session lasts.
int redrawFd();

}  // namespace jubilaire
