/*
 * Answers whether a descriptor is a console, how large its window is and which key source suits
 * it, working on the Windows handle behind the descriptor.
 */
#include <utility>

#include "terminal_io.h"
#include "win32_console.h"
#include "win32_key_source.h"

namespace jubilaire {

bool isTerminal(int fd) { return win32::isConsole(win32::handleOf(fd)); }

std::optional<TerminalSize> terminalSize(int fd) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(win32::handleOf(fd), &info)) return std::nullopt;
  // Both edges are inclusive: Left 0 and Right 79 make 80 columns.
  return TerminalSize{info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
}

std::unique_ptr<KeySource> openSessionKeys(int inputFd, std::function<void()> onRedraw) {
  const HANDLE input = win32::handleOf(inputFd);
  if (win32::isConsole(input)) return std::make_unique<ConsoleKeySource>(input, std::move(onRedraw));
  // Input that is no console leaves onRedraw unused.
  return std::make_unique<ScriptKeySource>(input);
}

}  // namespace jubilaire
