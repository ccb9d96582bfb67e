#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "key_source.h"

namespace jubilaire {

// The descriptors a program starts with, numbered alike on POSIX and Windows.
inline constexpr int standardInput = 0;
inline constexpr int standardOutput = 1;

// Whether the descriptor is a terminal (a console on Windows).
bool isTerminal(int fd);

struct TerminalSize {
  int columns = 0;
  int rows = 0;
};

// The columns and rows that the terminal on `fd` shows; nullopt where it is no
// terminal or does not know its size.
std::optional<TerminalSize> terminalSize(int fd);

// The key presses of a terminal, or of a script of key bytes when the input is
// not a terminal. While a session lasts, `onRedraw` runs when a read waits and
// the terminal needs the whole screen drawn again (a resize, or a return from a
// stop). Ctrl-C throws BreakKey, the end of the input EndOfInput.
std::unique_ptr<KeySource> openSessionKeys(int inputFd, std::function<void()> onRedraw);

}  // namespace jubilaire
