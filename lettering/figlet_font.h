#pragma once

#include <string_view>

#include "letter_art.h"

namespace jubilaire {

// A FIGlet .flf or toilet .tlf font (UTF-8) from its bytes, which the caller read
// under the file rules; throws ArtError for a wrong magic or a truncated file.
LetterStyle figletStyle(std::string_view bytes);

}  // namespace jubilaire
