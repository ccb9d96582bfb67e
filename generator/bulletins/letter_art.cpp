/*
 * Builds words in block letters one row at a time by joining the glyphs' cells from left to right.
 */
#include "letter_art.h"

namespace jubilaire {

std::string artRow(const LetterStyle& style, std::string_view text, int wordGap, std::size_t row) {
  std::string out;
  std::size_t letter = 0;
  bool wordBreak = false;
  for (const char c : text) {
    if (c == ' ') {
      wordBreak = true;
      continue;
    }
    // Gaps go before a letter, so blanks at either end of the text add nothing and repeated blanks
    // count once.
    if (letter > 0) {
      out += std::string(wordBreak ? wordGap : 1, ' ');
    }
    // A character without a glyph throws std::out_of_range.
    out += style.glyphs.at(c).at(row);
    wordBreak = false;
    ++letter;
  }
  return out;
}

std::vector<std::string> artRows(const LetterStyle& style, std::string_view text, int wordGap) {
  std::vector<std::string> rows;
  for (std::size_t row = 0; row < style.rowCount; ++row) {
    rows.push_back(artRow(style, text, wordGap, row));
  }
  return rows;
}

}  // namespace jubilaire
