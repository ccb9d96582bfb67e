/*
 * Turns UTF-8 text into code points and draws them as rows of cells. FIGlet styles are laid out
 * whole, others row by row from their glyphs; artRow and artRows call each other, and their
 * opposite tests of style.figlet keep that from recursing endlessly.
 */
#include "letter_art.h"

#include "cp437.h"
#include "figlet_layout.h"
#include "utf8_cells.h"

#include <ostream>

namespace jubilaire {

std::string utf8Text(Letter letter) { return encodeUtf8(letter.code); }

std::ostream& operator<<(std::ostream& os, Letter letter) { return os << utf8Text(letter); }

namespace {

char32_t decoded(std::string_view cell) {
  const auto lead = static_cast<unsigned char>(cell[0]);
  if (cell.size() == 1 || cell.size() > 4) return lead;
  // The mask drops the lead byte's length bits: for C3 84, 0x7F >> 2 is 0x1F, which leaves 3, and
  // (3 << 6) | 4 is 196.
  char32_t code = lead & (0x7Fu >> cell.size());
  for (std::size_t i = 1; i < cell.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(cell[i]) & 0x3Fu);
  }
  return code;
}

}  // namespace

std::vector<Letter> lettersOf(std::string_view utf8) {
  std::vector<Letter> letters;
  for (const auto& cell : textCells(utf8)) letters.emplace_back(decoded(cell));
  return letters;
}

std::string artRow(const LetterStyle& style, std::string_view text, int wordGap, std::size_t row) {
  if (style.figlet) return artRows(style, text, wordGap).at(row);
  std::string out;
  std::size_t letter = 0;
  bool wordBreak = false;
  for (const Letter c : lettersOf(text)) {
    if (c == Letter(' ')) {
      wordBreak = true;
      continue;
    }
    // The gap goes before a letter, so spaces at either end draw nothing and several in a row make
    // one word gap.
    if (letter > 0) {
      out += std::string(static_cast<std::size_t>(wordBreak ? wordGap : style.letterGap), ' ');
    }
    // Throws std::out_of_range for a character without a glyph.
    out += style.glyphs.at(c).at(row);
    wordBreak = false;
    ++letter;
  }
  return out;
}

std::vector<std::string> artRows(const LetterStyle& style, std::string_view text, int wordGap) {
  std::vector<std::string> rows;
  if (style.figlet) {
    for (const auto& cells : laidOut(*style.figlet, style.rowCount, text).cells) {
      std::string row;
      for (const std::string& cell : cells) row += cell;
      rows.push_back(row);
    }
    return rows;
  }
  for (std::size_t row = 0; row < style.rowCount; ++row) {
    rows.push_back(artRow(style, text, wordGap, row));
  }
  return rows;
}

}  // namespace jubilaire
