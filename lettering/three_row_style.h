#pragma once

#include "letter_art.h"

namespace jubilaire {

// The three-row block letters: ▀ for top bars in the first row, █ with ▀ and
// ▄ joins in the middle row, ▄ for bottom bars in the last row.
const LetterStyle& threeRowStyle();

}  // namespace jubilaire
