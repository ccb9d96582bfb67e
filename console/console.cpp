/*
 * Draws text into an 80 x 25 screen held in memory, where each cell has a character and a colour
 * attribute. Positions count from 1, and locate() and advance() keep the cursor on the screen, so
 * printing can index the cells directly. The display gets changes when present() runs, which
 * reading a key and ringing the bell do by themselves.
 */
#include "console.h"

#include <algorithm>
#include <stdexcept>

namespace jubilaire {

Console::Console(Display* display, KeySource* keys) : display_(display), keys_(keys) {}

void Console::setVideoMode(int mode) {
  videoMode_ = mode;
  if (display_ && mode == monochromeVideoMode) display_->showMonochrome();
}

void Console::clear() {
  screen_.cells.fill(Cell{' ', attribute_});
  screen_.cursorRow = 1;
  screen_.cursorColumn = 1;
}

// Bits 0 to 3 hold the foreground, 4 to 6 the background and 7 the blink: foreground 30 on blue
// gives 0x9E.
void Console::setColor(int foreground) {
  const int blink = foreground >= 16 ? 0x80 : 0;
  attribute_ = static_cast<unsigned char>((attribute_ & 0x70) | blink | (foreground & 0x0F));
}

void Console::setColor(int foreground, int background) {
  setColor(foreground);
  attribute_ = static_cast<unsigned char>((attribute_ & 0x8F) | ((background & 0x07) << 4));
}

void Console::locate(int row, int column) {
  screen_.cursorRow = std::clamp(row, 1, Screen::rows);
  locate(column);
}

void Console::locate(int column) { screen_.cursorColumn = std::clamp(column, 1, Screen::columns); }

void Console::print(std::string_view text) {
  for (const char c : text) {
    screen_.at(screen_.cursorRow, screen_.cursorColumn) = Cell{static_cast<unsigned char>(c), attribute_};
    advance();
  }
}

void Console::printLine(std::string_view text) {
  print(text);
  newLine();
}

std::string Console::readChar() { return std::string(1, static_cast<char>(readKey().character)); }

// Leaves the cursor where it is and runs on over row ends, but stops at the screen's last cell.
// Row 13, column 40 starts at index 999.
void Console::writeCells(unsigned char character, unsigned char attribute, int count) {
  const int first = (screen_.cursorRow - 1) * Screen::columns + (screen_.cursorColumn - 1);
  const int last = std::min<int>(first + std::max(count, 0), screen_.cells.size());
  for (int i = first; i < last; ++i) screen_.cells[i] = Cell{character, attribute};
}

void Console::teletype(unsigned char character) {
  if (character == 7) {
    // The screen is brought up to date first, so the bell does not sound ahead of it.
    present();
    if (display_) display_->beep();
    return;
  }
  // Replaces the character alone, unlike print(), so the cell keeps its attribute.
  screen_.at(screen_.cursorRow, screen_.cursorColumn).character = character;
  advance();
}

bool Console::keyWaiting() { return keys_ && keys_->keyWaiting(); }

Key Console::readKey() {
  if (!keys_) throw std::logic_error("Console::readKey without a keyboard");
  present();
  return keys_->readKey();
}

void Console::present() {
  if (display_) display_->present(screen_);
}

// After column 80 printing goes on at column 1 of the next row.
void Console::advance() {
  if (++screen_.cursorColumn > Screen::columns) newLine();
}

// Only a line end on the last row scrolls, as on a PC screen.
void Console::newLine() {
  screen_.cursorColumn = 1;
  if (screen_.cursorRow < Screen::rows) {
    ++screen_.cursorRow;
    return;
  }
  // Rows 2 to 25 move up one; the cursor stays on row 25, now blank in the current attribute.
  std::copy(screen_.cells.begin() + Screen::columns, screen_.cells.end(), screen_.cells.begin());
  std::fill(screen_.cells.end() - Screen::columns, screen_.cells.end(), Cell{' ', attribute_});
}

}  // namespace jubilaire
