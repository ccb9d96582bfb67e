#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// A block-letter style: each capital (and the apostrophe) drawn as rows of
// cells, one UTF-8 character per cell, every row of a glyph equally wide.
struct LetterStyle {
  std::size_t rowCount;
  std::map<char, std::vector<std::string>> glyphs;
};

// Where the UTF-8 character that starts at utf8[i] ends.
std::size_t cellEnd(std::string_view utf8, std::size_t i);

// The cells of a UTF-8 text, one character each.
std::vector<std::string> textCells(std::string_view utf8);

// `cells` without blanks at its end.
std::string trimTrailingBlanks(std::string_view cells);

// `cell` written `count` times.
std::string repeated(std::string_view cell, std::size_t count);

// Row `row` of `text` drawn in `style`: letters one blank column apart, the
// words (one blank apart in `text`) `wordGap` columns apart. Blanks at both
// ends of the row are kept.
std::string artRow(const LetterStyle& style, std::string_view text, int wordGap, std::size_t row);

// Every row of `text` in `style`, all of the same width.
std::vector<std::string> artRows(const LetterStyle& style, std::string_view text, int wordGap);

}  // namespace jubilaire
