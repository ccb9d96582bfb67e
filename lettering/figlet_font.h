#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "letter_art.h"

namespace jubilaire {

// A FIGlet .flf or toilet .tlf font (UTF-8) from its bytes, which the caller read
// under the file rules, zipped or not; throws ArtError for a wrong magic, a
// truncated file or a zip file that cannot be read.
LetterStyle figletStyle(std::string_view bytes);

// Characters that toilet fonts draw with and code page 437 lacks, each as the
// nearest that it has: the fonts' glyphs are read with these in their place.
const std::map<std::string, std::string, std::less<>>& cp437Substitutes();

}  // namespace jubilaire
