#pragma once

#include <string>
#include <string_view>

#include "colors.h"
#include "letter_art.h"
#include "pack_bulletin.h"

namespace jubilaire {

// A board's anniversary, the support board's and a pack's board alike: the
// headline, the board's name in letter art inside an outline, and its address
// line under them.
struct AnniversaryLook {
  std::string_view headline;
  int headlineColour;
  int letterColour;
  int outlineColour;
  int addressColour;
};

inline constexpr AnniversaryLook anniversaryLook = {.headline = "Anniversary of...",
                                                    .headlineColour = cyan,
                                                    .letterColour = white,
                                                    .outlineColour = blue,
                                                    .addressColour = cyan};

// A pack's board in that look: `words` (its name in capitals) drawn in `style`.
PackArt boardAnniversaryArt(std::string name, std::string words, const LetterStyle* style, std::string addressLine);

}  // namespace jubilaire
