#include "plain_text.h"

#include "cp437.h"

namespace jubilaire {

namespace {

int lastNonBlankColumn(const Screen& screen, int row) {
  int last = 0;
  for (int column = 1; column <= Screen::columns; ++column)
    if (!isBlank(screen.at(row, column).character)) last = column;
  return last;
}

}  // namespace

std::string screenAsPlainText(const Screen& screen, bool utf8) {
  std::string text;
  std::string pendingLines;
  for (int row = 1; row <= Screen::rows; ++row) {
    const int last = lastNonBlankColumn(screen, row);
    if (last == 0) {
      pendingLines += plainTextLineEnd;
      continue;
    }
    text += pendingLines;
    pendingLines.clear();
    for (int column = 1; column <= last; ++column) text += terminalGlyph(screen.at(row, column).character, utf8);
    text += plainTextLineEnd;
  }
  return text;
}

}  // namespace jubilaire
