#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal_session.h"
#include "win32_console.h"

namespace jubilaire {
namespace {

// Default colours, the console's own cursor shape and a visible cursor.
constexpr std::string_view resetString = "\033[0m\033[0 q\033[?25h";
constexpr std::string_view enterAlternateScreen = "\033[?1049h";
constexpr std::string_view leaveAlternateScreen = "\033[?1049l";

void checkSize(HANDLE output, const SessionOptions& options) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output, &info)) return;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  if (columns < options.minimumColumns || rows < options.minimumRows) {
    throw TerminalTooSmall(columns, rows, options.minimumColumns, options.minimumRows);
  }
}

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

// A console has no job control: a Ctrl-Z key stops nothing.
void stopAsCtrlZWould() {}

// A resize arrives among the console's input events, so there is no resize pipe;
// Ctrl-C and closing the window are handled with the rest of the console's
// state, and a console has no stop and continue.
TerminalSession::TerminalSession(int inputFd, int outputFd, SessionOptions options) {
  const HANDLE output = win32::handleOf(outputFd);
  if (win32::isConsole(output)) checkSize(output, options);
  try {
    resetOutputAtEnd(outputFd, options);
    enterRawMode(inputFd);
  } catch (...) {
    undoAll();
    throw;
  }
}

void TerminalSession::resetOutputAtEnd(int outputFd, const SessionOptions& options) {
  const bool alternateScreen = options.alternateScreen;
  const HANDLE output = win32::handleOf(outputFd);
  if (!win32::beginConsoleUse(output)) return;
  undos_.push_back([] { win32::endConsoleUse(); });
  if (!win32::virtualTerminal()) {
    if (alternateScreen) undos_.push_back(keepWindow(output));
    return;
  }
  win32::setSessionScreen(alternateScreen, options.minimumRows);
  const std::string reset = std::string(resetString) + std::string(alternateScreen ? leaveAlternateScreen : "");
  undos_.push_back([output, reset] {
    win32::setSessionScreen(false, 0);
    win32::writeAll(output, reset);
  });
  if (alternateScreen) win32::writeAll(output, enterAlternateScreen);
}

void TerminalSession::enterRawMode(int inputFd) {
  const HANDLE input = win32::handleOf(inputFd);
  if (!win32::isConsole(input)) return;
  win32::enterRawInput(input);
  undos_.push_back([] { win32::restoreInput(); });
}

}  // namespace jubilaire
