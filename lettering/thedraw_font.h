#pragma once

#include <string_view>

#include "letter_art.h"

namespace jubilaire {

// The font at an index of a TheDraw .tdf file from its bytes, which the caller
// read under the file rules; throws ArtError for a wrong magic, a truncated file
// or an index out of range.
LetterStyle theDrawStyle(std::string_view bytes, int fontIndex);

}  // namespace jubilaire
