/*
 * Compares letter art in a finished bulletin with the glyphs of its style. letterOffsets works out
 * where each letter starts, and expectArtShown uses those offsets to look up every glyph cell
 * twice, in the ASCII line and on an AnsiScreen fed the ANSI lines. rowSpans instead measures the
 * marked extent of rows drawn by artRows.
 */
#include "art_checks.h"

#include "ansi_screen.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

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
    // With letters 2, 2 and 1 cells wide, "AB C" and a word gap of 3 give offsets 0, 3 and 8.
    // Several spaces in a row count as one gap, and leading ones add nothing.
    column += offsets.empty() ? 0 : (wordBreak ? wordGap : 1);
    offsets.push_back(column);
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
    const int first = static_cast<int>(std::find_if(cells.begin(), cells.end(), marked) - cells.begin());
    // A row without marks gives first = start + its width and last = start - 1, so its span runs
    // backwards.
    const int last = static_cast<int>(cells.rend() - std::find_if(cells.rbegin(), cells.rend(), marked)) - 1;
    spans.push_back({start + first, start + last});
  }
  return spans;
}

int noShift(int) { return 0; }

void expectArtShown(const ArtPlacement& art) {
  const AnsiScreen screen(art.bulletin().ansiLines);
  const auto offsets = letterOffsets(*art.style, art.text, art.wordGap);
  std::string letters;
  for (const char ch : art.text) {
    // Spaces have no offset, so they are dropped here too and letters[i] belongs to offsets[i].
    letters += ch == ' ' ? "" : std::string(1, ch);
  }
  for (int row = 0; row < static_cast<int>(art.style->rowCount); ++row) {
    const auto ascii = textCells(readableText(art.bulletin().asciiLines.at(art.asciiLine - 1 + row)));
    for (int letter = 0; letter < static_cast<int>(offsets.size()); ++letter) {
      const auto glyph = textCells(art.style->glyphs.at(letters[letter])[row]);
      for (int i = 0; i < static_cast<int>(glyph.size()); ++i) {
        const int column = art.asciiColumn + offsets[letter] + i;
        // A line that ends before this column counts as blank there.
        const std::string at = column <= static_cast<int>(ascii.size()) ? ascii[column - 1] : " ";
        EXPECT_EQ(at, glyph[i]) << "ASCII row " << row + 1 << " column " << column;
        const auto cell = screen.cell(art.screenRow + row, column + art.columnShift(letter));
        EXPECT_EQ(cell.character, glyph[i]) << "screen row " << row + 1 << " letter " << letter;
        // A blank shows no foreground, so colours are compared only where the glyph has a mark.
        if (glyph[i] != " ") {
          EXPECT_EQ(cell.foreground, art.letterColour(row, letter)) << "row " << row + 1 << " letter " << letter;
          EXPECT_EQ(cell.background, art.letterBackground) << "row " << row + 1 << " letter " << letter;
        }
      }
    }
  }
}

}  // namespace jubilaire
