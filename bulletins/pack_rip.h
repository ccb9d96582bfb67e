#pragma once

#include <string>
#include <vector>

namespace jubilaire {

// One cell of letter art as the ANSI screen shows it.
struct ArtCell {
  std::string character;  // UTF-8
  int colour;
  int background;
};

// What a pack holiday's RIP bulletin draws: texts in UTF-8 that code page 437
// can show. Art of block characters is drawn as bars, cell by cell; without
// it the words are drawn in a stroke font.
struct PackRipContent {
  std::string headline;
  std::vector<std::vector<ArtCell>> art;
  std::string words;
  int headlineColour;
  int titleColour;
  int textColour;
  std::vector<std::string> textLines;
};

// Whether a cell is one the bars can draw: a blank, a block or a shade.
bool drawnAsBars(const std::string& character);

// The RIP lines: the panel, grown to hold the art, the headline, the title and
// the text lines, and the three end marks. Throws ArtError when the art is
// too tall for the RIP screen (never for art of at most `mostRipArtRows`).
std::vector<std::string> packRipLines(const PackRipContent& content);

// The most art rows the panel holds under a headline and above four text
// lines, so that art that fits can be known before anything is drawn.
int mostRipArtRows();

}  // namespace jubilaire
