#pragma once

#include <functional>
#include <memory>

#include "console.h"
#include "terminal_session.h"

namespace jubilaire {

// The descriptors a program starts with, numbered alike on POSIX and Windows.
inline constexpr int standardInput = 0;
inline constexpr int standardOutput = 1;

// Whether the descriptor is a terminal (a console on Windows).
bool isTerminal(int fd);

// The key presses of a session's terminal, or of a script of key bytes when the
// input is not a terminal. `onResize` runs when the terminal changes its size
// while a read waits. Ctrl-C throws BreakKey, the end of the input EndOfInput.
std::unique_ptr<KeySource> openSessionKeys(const TerminalSession& session, int inputFd, std::function<void()> onResize);

}  // namespace jubilaire
