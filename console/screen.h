#pragma once

#include <array>

namespace jubilaire {

// One character cell: a code page 437 byte and its attribute, background x 16 +
// foreground, with 128 added for a blinking foreground.
struct Cell {
  unsigned char character = ' ';
  unsigned char attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

inline int foregroundOf(unsigned char attribute) { return attribute & 0x0F; }
inline int backgroundOf(unsigned char attribute) { return (attribute >> 4) & 0x07; }
inline bool blinkingOf(unsigned char attribute) { return (attribute & 0x80) != 0; }

// An attribute as a monochrome display shows it: black on light grey is reverse,
// black on black shows nothing, every other pair is normal; bright and blinking
// stay.
inline unsigned char monochromeAttribute(unsigned char attribute) {
  const bool reverse = (attribute & 0x77) == 0x70;
  const bool hidden = (attribute & 0x7F) == 0;
  return static_cast<unsigned char>((attribute & 0x88) | (reverse ? 0x70 : hidden ? 0x00 : 0x07));
}

// Characters that show nothing but their cell's background.
inline bool isBlank(unsigned char character) { return character == ' ' || character == 0 || character == 255; }

// Start and end scan line of the cursor in its cell; 32 added to the start hides it.
struct CursorShape {
  int start = 6;
  int end = 7;
  bool hidden() const { return (start & 0x20) != 0; }
  friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

// The whole text screen as a value: what a terminal should show.
struct Screen {
  static constexpr int rows = 25;
  static constexpr int columns = 80;

  std::array<Cell, rows * columns> cells{};
  int cursorRow = 1;
  int cursorColumn = 1;
  CursorShape cursorShape;

  Cell& at(int row, int column) { return cells[(row - 1) * columns + (column - 1)]; }
  const Cell& at(int row, int column) const { return cells[(row - 1) * columns + (column - 1)]; }
  friend bool operator==(const Screen&, const Screen&) = default;
};

}  // namespace jubilaire
