#pragma once

#include "letter_art.h"

namespace jubilaire {

// The heavy five-row block letters: strokes two cells wide in █, with ▄ and ▀
// for the curved corners.
const LetterStyle& heavyStyle();

}  // namespace jubilaire
