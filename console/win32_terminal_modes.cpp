#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "terminal_modes.h"
#include "terminal_restore.h"
#include "win32_console.h"
#include "win32_terminal_modes.h"
#include "win32_terminal_port.h"

namespace jubilaire {
namespace {

// Without escape sequences there is no screen of the program's own: the window's
// cells and cursor are kept and given back at the end instead.
std::function<void()> keepWindow(HANDLE output) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output, &info)) return [] {};
  SMALL_RECT window = info.srWindow;
  const COORD size{static_cast<SHORT>(window.Right - window.Left + 1),
                   static_cast<SHORT>(window.Bottom - window.Top + 1)};
  std::vector<CHAR_INFO> cells(static_cast<size_t>(size.X) * size.Y);
  if (!ReadConsoleOutputW(output, cells.data(), size, COORD{0, 0}, &window)) return [] {};
  return [output, cells, size, window, cursor = info.dwCursorPosition]() mutable {
    WriteConsoleOutputW(output, cells.data(), size, COORD{0, 0}, &window);
    SetConsoleCursorPosition(output, cursor);
  };
}

}  // namespace

void takeVirtualTerminal(std::shared_ptr<ConsoleWriter> writer, const SessionOptions& options, UndoStack& undos) {
  win32::setInterruptionRestore(restoreAtInterruption(options));
  undos.push([writer, reset = win32::utf16Of(restoreAtEnd(options))] {
    win32::setInterruptionRestore(restoreAtInterruption({}));
    writer->write(reset);
  });
  if (options.alternateScreen) writer->write(win32::utf16Of(enterAlternateScreen));
}

// A resize arrives among the console's input events; Ctrl-C and closing the
// window are handled with the rest of the console's state; a console has no
// stop and continue.
void catchTerminalEvents(UndoStack&) {}

void takeTerminalOutput(int outputFd, const SessionOptions& options, UndoStack& undos) {
  const HANDLE output = win32::handleOf(outputFd);
  if (!win32::beginConsoleUse(output)) return;
  undos.push([] { win32::endConsoleUse(); });
  if (!win32::virtualTerminal()) {
    if (options.alternateScreen) undos.push(keepWindow(output));
    return;
  }
  takeVirtualTerminal(std::make_shared<HandleConsoleWriter>(output), options, undos);
}

void enterRawMode(int inputFd, UndoStack& undos) {
  const HANDLE input = win32::handleOf(inputFd);
  if (!win32::isConsole(input)) return;
  win32::enterRawInput(input);
  undos.push([] { win32::restoreInput(); });
}

}  // namespace jubilaire
