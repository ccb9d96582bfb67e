/*
 * Positions in drawn lettering for tests to compare with. letterOffsets adds up glyph widths
 * itself, without drawing, while rowSpans measures what artRows really draws.
 */
#include "art_spans.h"

#include "utf8_cells.h"

#include <algorithm>
#include <ostream>

namespace jubilaire {

std::vector<int> letterOffsets(const LetterStyle& style, std::string_view text, int wordGap) {
  std::vector<int> offsets;
  int column = 0;
  bool wordBreak = false;
  for (const char c : text) {
    if (c == ' ') {
      wordBreak = true;
      continue;
    }
    // A run of spaces makes one gap, and leading spaces none. With glyphs 3 columns wide and a
    // wordGap of 3, "A B" gives 0 and 3 + 3 = 6.
    column += offsets.empty() ? 0 : (wordBreak ? wordGap : 1);
    offsets.push_back(column);
    // The first row's cells, not its bytes, stand for the glyph's width.
    column += static_cast<int>(textCells(style.glyphs.at(c)[0]).size());
    wordBreak = false;
  }
  return offsets;
}

void PrintTo(const Span& span, std::ostream* os) { *os << span.first << "-" << span.last; }

std::vector<Span> rowSpans(const LetterStyle& style, std::string_view text, int wordGap, int start) {
  std::vector<Span> spans;
  for (const auto& row : artRows(style, text, wordGap)) {
    const auto cells = textCells(row);
    const auto marked = [](const std::string& cell) { return cell != " "; };
    // A row with no mark gives first = its cell count and last = -1, before start is added.
    const int first = static_cast<int>(std::find_if(cells.begin(), cells.end(), marked) - cells.begin());
    const int last = static_cast<int>(cells.rend() - std::find_if(cells.rbegin(), cells.rend(), marked)) - 1;
    spans.push_back({start + first, start + last});
  }
  return spans;
}

}  // namespace jubilaire
