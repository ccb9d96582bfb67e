#pragma once

#include "letter_art.h"

namespace jubilaire {

// The four-row block letters: ▄ in the top row, █ with ▄ and ▀ joins in the
// two middle rows, ▀ in the bottom row.
const LetterStyle& fourRowStyle();

}  // namespace jubilaire
