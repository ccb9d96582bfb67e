#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art_error.h"
#include "holiday_bulletin.h"
#include "letter_art.h"

namespace jubilaire {

// What a pack holiday's letter-art bulletin shows (all texts UTF-8).
struct PackArt {
  std::string name;                     // the holiday's name, for messages
  std::string headline = {};            // one line above the art
  std::string words = {};               // drawn as letter art
  const LetterStyle* style = nullptr;   // nullptr: "auto", the first of heavy, four-row, three-row that fits
  std::vector<int> rowColours = {};     // PC colours, one per art row; or empty
  std::vector<int> letterColours = {};  // taken letter by letter in turn when rowColours is empty
  int headlineColour = 15;
  int textColour = 7;
  std::vector<std::string> textLines = {};  // at most four, under the art
  int outlineColour = -1;                   // 0 to 15: both text versions frame the art in it
};

// ASCII, ANSI (both through the shared renderers, row per line, art centred, nothing in
// column 80) and RIP lines; throws ArtError.
HolidayBulletin packBulletin(const PackArt& art);

// Throws the ArtError that packBulletin would, without drawing anything: a
// pack is checked whole when it is read and drawn only on its day.
void checkPackArt(const PackArt& art);

}  // namespace jubilaire
