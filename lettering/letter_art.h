#pragma once

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// One character of the words that art draws: a Unicode code point, so that the
// accented capitals have glyphs of their own.
struct Letter {
  char32_t code;
  Letter(char c) : code(static_cast<unsigned char>(c)) {}  // NOLINT(google-explicit-constructor)
  Letter(char32_t c) : code(c) {}                          // NOLINT(google-explicit-constructor)
  auto operator<=>(const Letter&) const = default;
};

// The letter as UTF-8, for messages.
std::string utf8Text(Letter letter);
std::ostream& operator<<(std::ostream& os, Letter letter);

// The letters of a UTF-8 text; a malformed byte stands for itself.
std::vector<Letter> lettersOf(std::string_view utf8);

// A colour font's own colours for one cell: a foreground and background as PC
// colour numbers.
struct CellColour {
  int colour;
  int background;
  bool operator==(const CellColour&) const = default;
};

// How a FIGlet font sets letters side by side: at full width, slid together
// until they touch (fitting), or one column further where the touching
// sub-characters smush by the font's rules (universal smushing when it names
// none: the later letter's one wins).
enum class HorizontalLayout { FullWidth, Fitting, Smushing };

// The header's rule bits, as figfont.txt numbers them.
enum SmushRule : unsigned {
  equalCharacter = 1,
  underscore = 2,
  hierarchy = 4,
  oppositePair = 8,
  bigX = 16,
  hardblankPair = 32,
};

// A FIGlet font's glyphs as read, hard blanks kept (the space among them),
// for laying letters out before the hard blanks become blanks.
// A right-to-left font (print direction 1) sets each letter left of the one
// before it.
struct FigletLayout {
  HorizontalLayout mode = HorizontalLayout::FullWidth;
  unsigned smushRules = 0;
  std::string hardblank = "$";
  bool rightToLeft = false;
  std::map<Letter, std::vector<std::vector<std::string>>> glyphs = {};
};

// A block-letter style: each character drawn as rows of cells, one UTF-8
// character per cell, every row of a glyph equally wide. `letterGap` blank
// columns stand between letters, `wordGap` between words where the drawing
// does not say otherwise. A colour font gives each glyph cell its own colour.
struct LetterStyle {
  std::size_t rowCount;
  std::map<Letter, std::vector<std::string>> glyphs;
  int letterGap = 1;
  int wordGap = 3;
  std::map<Letter, std::vector<std::vector<CellColour>>> cellColours = {};
  std::string name = {};                    // for messages: "the heavy style"
  std::optional<FigletLayout> figlet = {};  // letters laid out as the font asks
};

// Row `row` of `text` drawn in `style`: letters `style.letterGap` blank columns
// apart, the words (one blank apart in `text`) `wordGap` columns apart; a
// FIGlet font's letters, its space among them, laid out as the font asks.
// Blanks at both ends of the row are kept.
std::string artRow(const LetterStyle& style, std::string_view text, int wordGap, std::size_t row);

// Every row of `text` in `style`, all of the same width.
std::vector<std::string> artRows(const LetterStyle& style, std::string_view text, int wordGap);

}  // namespace jubilaire
