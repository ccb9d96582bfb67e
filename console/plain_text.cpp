/*
 * Flattens a screen into text: the last visible column found for a row decides both where its line
 * ends and whether it counts as drawn.
 */
#include "plain_text.h"

#include "cp437.h"

namespace jubilaire {

namespace {

int lastNonBlankColumn(const Screen& screen, int row) {
  int last = 0;
  // Blanks between characters don't end the scan: "A B" gives 3, an empty row 0.
  for (int column = 1; column <= Screen::columns; ++column)
    if (!isBlank(screen.at(row, column).character)) last = column;
  return last;
}

}  // namespace

std::string screenAsPlainText(const Screen& screen, bool utf8) {
  std::string text;
  const int lastRow = lastDrawnRow(screen);
  for (int row = 1; row <= lastRow; ++row) {
    // 0 for a blank row above the last drawn one, which still gets its line end.
    const int last = lastNonBlankColumn(screen, row);
    for (int column = 1; column <= last; ++column) text += terminalGlyph(screen.at(row, column).character, utf8);
    text += plainTextLineEnd;
  }
  return text;
}

int lastDrawnRow(const Screen& screen) {
  for (int row = Screen::rows; row >= 1; --row)
    if (lastNonBlankColumn(screen, row) != 0) return row;
  // With 0 the loop in screenAsPlainText never runs, so a blank screen gives an empty string.
  return 0;
}

}  // namespace jubilaire
