#include "win32_cell_display.h"

#include <array>

#include "cp437.h"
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

}  // namespace

void ConsoleCellDisplay::present(const Screen& screen) {
  std::array<CHAR_INFO, Screen::rows * Screen::columns> cells{};
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i].Char.UnicodeChar = consoleGlyph(screen.cells[i].character);
    cells[i].Attributes = consoleAttribute(screen.cells[i].attribute);
  }
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output_, &info);
  const SHORT left = info.srWindow.Left;
  const SHORT top = info.srWindow.Top;
  SMALL_RECT region{left, top, static_cast<SHORT>(left + Screen::columns - 1),
                    static_cast<SHORT>(top + Screen::rows - 1)};
  WriteConsoleOutputW(output_, cells.data(), COORD{Screen::columns, Screen::rows}, COORD{0, 0}, &region);
  SetConsoleCursorPosition(output_, COORD{static_cast<SHORT>(left + screen.cursorColumn - 1),
                                          static_cast<SHORT>(top + screen.cursorRow - 1)});
  const CONSOLE_CURSOR_INFO cursor = cursorInfo(screen.cursorShape);
  SetConsoleCursorInfo(output_, &cursor);
}

void ConsoleCellDisplay::beep() { win32::writeAll(output_, "\a"); }

}  // namespace jubilaire
