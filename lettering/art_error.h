#pragma once

#include <stdexcept>

namespace jubilaire {

// Why letter art cannot be drawn: too wide for the screen (says the width), a
// character the style lacks (names it), a font file that cannot be read. what()
// is the cause without file or line, which the pack reader adds.
struct ArtError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace jubilaire
