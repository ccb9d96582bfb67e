#pragma once

#include "letter_art.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// Letters laid out: every row's cells (hard blanks drawn as blanks), and for
// each cell the letter whose sub-character it shows, counted without spaces
// (a space's cells count with the letter after it), for letter colours.
struct LaidOutArt {
  std::vector<std::vector<std::string>> cells;
  std::vector<std::vector<int>> letters;
};

// `text` in a FIGlet font's glyphs, each letter after the first moved as far
// left as its layout mode lets every row go, never past either end of the
// art so far; the space is a letter like the others.
LaidOutArt laidOut(const FigletLayout& layout, std::size_t rowCount, std::string_view text);

}  // namespace jubilaire
