#include <array>
#include <cerrno>
#include <optional>

#include "cp437.h"
#include "plain_text.h"
#include "terminal_display.h"
#include "win32_console.h"

namespace jubilaire {
namespace {

// The blink bit would brighten the background on a Windows console; PC colours
// are otherwise numbered as Windows numbers its console colours.
WORD consoleAttribute(unsigned char attribute) { return attribute & 0x7F; }

wchar_t consoleGlyph(unsigned char character) {
  return isBlank(character) ? L' ' : static_cast<wchar_t>(cp437Glyphs[character]);
}

// Colour cells hold scan lines 0 to 7; the console takes a percentage.
CONSOLE_CURSOR_INFO cursorInfo(CursorShape shape) {
  const int lines = (shape.end & 0x1F) - (shape.start & 0x1F) + 1;
  const int percent = lines < 1 ? 100 : lines >= 8 ? 100 : lines * 100 / 8;
  return CONSOLE_CURSOR_INFO{static_cast<DWORD>(percent), !shape.hidden()};
}

// Where the console has no virtual terminal processing, the cells are written
// into the window's top left corner directly.
void writeCells(HANDLE output, const Screen& screen) {
  std::array<CHAR_INFO, Screen::rows * Screen::columns> cells{};
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i].Char.UnicodeChar = consoleGlyph(screen.cells[i].character);
    cells[i].Attributes = consoleAttribute(screen.cells[i].attribute);
  }
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output, &info);
  const SHORT left = info.srWindow.Left;
  const SHORT top = info.srWindow.Top;
  SMALL_RECT region{left, top, static_cast<SHORT>(left + Screen::columns - 1),
                    static_cast<SHORT>(top + Screen::rows - 1)};
  WriteConsoleOutputW(output, cells.data(), COORD{Screen::columns, Screen::rows}, COORD{0, 0}, &region);
  SetConsoleCursorPosition(output, COORD{static_cast<SHORT>(left + screen.cursorColumn - 1),
                                         static_cast<SHORT>(top + screen.cursorRow - 1)});
  const CONSOLE_CURSOR_INFO cursor = cursorInfo(screen.cursorShape);
  SetConsoleCursorInfo(output, &cursor);
}

// The C library's number for a failed write, as the POSIX side reports it.
int errnoOf(DWORD error) {
  switch (error) {
    case 0: return 0;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    default: return EIO;
  }
}

}  // namespace

// Text for a console goes in UTF-16, converted from UTF-8; other outputs get
// UTF-8 text, whatever the locale variables say.
bool localeIsUtf8() { return true; }

// A console places the cursor and shows colours whatever TERM says.
bool dumbTerminal() { return false; }

bool terminalHolds(int fd, int columns, int rows) {
  const std::optional<TerminalSize> size = terminalSize(fd);
  return !size || (size->columns >= columns && size->rows >= rows);
}

bool canDrawWholeScreen(int fd) { return isTerminal(fd) && terminalHolds(fd, Screen::columns, Screen::rows); }

TerminalDisplay::TerminalDisplay(int outputFd, bool drawn)
    : fd_(outputFd),
      terminal_(drawn && win32::beginConsoleUse(win32::handleOf(outputFd))),
      utf8_(localeIsUtf8()),
      renderer_(utf8_) {}

void TerminalDisplay::present(const Screen& screen) {
  if (!terminal_) return;
  if (win32::virtualTerminal()) {
    send(renderer_.render(screen));
  } else {
    writeCells(win32::handleOf(fd_), screen);
  }
}

void TerminalDisplay::beep() {
  if (terminal_) send("\a");
}

void TerminalDisplay::finish(const Screen& screen) {
  if (!terminal_) return send(screenAsPlainText(screen, utf8_));
  if (win32::virtualTerminal()) {
    send(renderer_.render(screen) + "\033[0m");
  } else {
    writeCells(win32::handleOf(fd_), screen);
  }
  win32::endConsoleUse();
}

// As on POSIX, what cannot be written is dropped and the first failure kept.
void TerminalDisplay::send(std::string_view bytes) {
  const int error = errnoOf(win32::writeAll(win32::handleOf(fd_), bytes));
  if (writeError_ == 0) writeError_ = error;
}

}  // namespace jubilaire
