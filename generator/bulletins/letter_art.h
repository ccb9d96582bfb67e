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

// Row `row` of `text` drawn in `style`: letters one blank column apart, the
// words (one blank apart in `text`) `wordGap` columns apart. Blanks at both
// ends of the row are kept.
std::string artRow(const LetterStyle& style, std::string_view text, int wordGap, std::size_t row);

// Every row of `text` in `style`, all of the same width.
std::vector<std::string> artRows(const LetterStyle& style, std::string_view text, int wordGap);

}  // namespace jubilaire
