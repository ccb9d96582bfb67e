#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "letter_art.h"
#include "pack_bulletin.h"

namespace jubilaire {

// The last screen column pack bulletins draw in: column 80 stays empty, so
// that no terminal wraps a row early.
inline constexpr int packLastColumn = 79;

// "the heavy style", "the font": how causes name a style.
std::string styleLabel(const LetterStyle& style);

// Each throws ArtError naming what the bulletins cannot hold.

// A text (`what` names it) that is not UTF-8, has a character code page 437
// cannot show (a control character among them) or is wider than the screen.
void checkText(std::string_view what, const std::string& text);

// The headline, the text lines and the colours.
void checkTexts(const PackArt& art);

// Art rows of `words` drawn with characters that are not UTF-8 or that code
// page 437 cannot show; a control byte's PC glyph is named as that byte.
void checkCells(const LetterStyle& style, std::string_view words, const std::vector<std::string>& rows);

}  // namespace jubilaire
