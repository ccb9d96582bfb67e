#include <utility>

#include "terminal_io.h"
#include "win32_console.h"
#include "win32_key_source.h"

namespace jubilaire {

bool isTerminal(int fd) { return win32::isConsole(win32::handleOf(fd)); }

std::unique_ptr<KeySource> openSessionKeys(const TerminalSession&, int inputFd, std::function<void()> onResize) {
  const HANDLE input = win32::handleOf(inputFd);
  if (win32::isConsole(input)) return std::make_unique<ConsoleKeySource>(input, std::move(onResize));
  return std::make_unique<ScriptKeySource>(input);
}

}  // namespace jubilaire
