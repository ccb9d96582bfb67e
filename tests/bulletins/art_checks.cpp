/*
 * Compares each cell of a bulletin's letter art with its style's glyphs, in the ASCII lines and on
 * the screen that the ANSI lines draw. Both are found from one ASCII column, with the placement's
 * shift added for the screen.
 */
#include "art_checks.h"

#include "ansi_screen.h"
#include "art_spans.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace jubilaire {

int noShift(int) { return 0; }

void expectArtShown(const ArtPlacement& art) {
  const AnsiScreen screen(art.bulletin().ansiLines);
  const auto offsets = letterOffsets(*art.style, art.text, art.wordGap);
  std::string letters;
  for (const char ch : art.text) {
    // Spaces are dropped so that a letter's index is also that of its offset: "AB C" becomes
    // "ABC".
    letters += ch == ' ' ? "" : std::string(1, ch);
  }
  for (int row = 0; row < static_cast<int>(art.style->rowCount); ++row) {
    // ASCII lines count from 1 in the placement, the vector from 0.
    const auto ascii = textCells(readableText(art.bulletin().asciiLines.at(art.asciiLine - 1 + row)));
    for (int letter = 0; letter < static_cast<int>(offsets.size()); ++letter) {
      const auto glyph = textCells(art.style->glyphs.at(letters[letter])[row]);
      for (int i = 0; i < static_cast<int>(glyph.size()); ++i) {
        const int column = art.asciiColumn + offsets[letter] + i;
        // A column past the end of the ASCII line counts as blank, so trailing blanks may be left
        // out.
        const std::string at = column <= static_cast<int>(ascii.size()) ? ascii[column - 1] : " ";
        EXPECT_EQ(at, glyph[i]) << "ASCII row " << row + 1 << " column " << column;
        const auto cell = screen.cell(art.screenRow + row, column + art.columnShift(letter));
        EXPECT_EQ(cell.character, glyph[i]) << "screen row " << row + 1 << " letter " << letter;
        // The colours of a blank cell are not compared.
        if (glyph[i] != " ") {
          EXPECT_EQ(cell.foreground, art.letterColour(row, letter)) << "row " << row + 1 << " letter " << letter;
          EXPECT_EQ(cell.background, art.letterBackground) << "row " << row + 1 << " letter " << letter;
        }
      }
    }
  }
}

}  // namespace jubilaire
