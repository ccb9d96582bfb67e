#include <string>
#include <string_view>

#include "terminal_session.h"
#include "win32_console.h"

namespace jubilaire {
namespace {

// Default colours, the console's own cursor shape and a visible cursor.
constexpr std::string_view resetString = "\x1b[0m\x1b[0 q\x1b[?25h";
constexpr std::string_view enterAlternateScreen = "\x1b[?1049h";
constexpr std::string_view leaveAlternateScreen = "\x1b[?1049l";

void checkSize(HANDLE output) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output, &info)) return;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  if (columns < TerminalSession::minimumColumns || rows < TerminalSession::minimumRows) {
    throw TerminalTooSmall(columns, rows);
  }
}

}  // namespace

TerminalTooSmall::TerminalTooSmall(int columns, int rows)
    : std::runtime_error("the terminal has " + std::to_string(columns) + " columns and " + std::to_string(rows) +
                         " rows; at least " + std::to_string(TerminalSession::minimumColumns) + " columns and " +
                         std::to_string(TerminalSession::minimumRows) + " rows are needed") {}

// A resize arrives among the console's input events, so there is no resize pipe;
// Ctrl-C and closing the window are handled with the rest of the console's state.
TerminalSession::TerminalSession(int inputFd, int outputFd, SessionOptions options) {
  const HANDLE output = win32::handleOf(outputFd);
  if (options.checkSize && win32::isConsole(output)) checkSize(output);
  try {
    resetOutputAtEnd(outputFd, options.alternateScreen);
    enterRawMode(inputFd);
  } catch (...) {
    undoAll();
    throw;
  }
}

TerminalSession::~TerminalSession() { undoAll(); }

void TerminalSession::undoAll() {
  while (!undos_.empty()) {
    undos_.back()();
    undos_.pop_back();
  }
}

void TerminalSession::resetOutputAtEnd(int outputFd, bool alternateScreen) {
  const HANDLE output = win32::handleOf(outputFd);
  if (!win32::beginConsoleUse(output)) return;
  undos_.push_back([] { win32::endConsoleUse(); });
  if (!win32::virtualTerminal()) return;
  win32::setAlternateScreen(alternateScreen);
  const std::string reset = std::string(resetString) + std::string(alternateScreen ? leaveAlternateScreen : "");
  undos_.push_back([output, reset] {
    win32::setAlternateScreen(false);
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
