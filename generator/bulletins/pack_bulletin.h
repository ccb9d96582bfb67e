#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// Why art cannot be drawn: too wide for 80 columns (says the width), a character the
// style lacks (names it), a text code page 437 cannot show. what() is the cause text
// without file/line (the pack reader adds those).
struct PackArtError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ASCII, ANSI (both through the shared renderers, row per line, art centred, nothing in
// column 80) and RIP lines; throws PackArtError.
HolidayBulletin packBulletin(const PackArt& art);

// Throws the PackArtError that packBulletin would, without drawing anything: a
// pack is checked whole when it is read and drawn only on its day.
void checkPackArt(const PackArt& art);

// "heavy", "four-row", "three-row"; nullptr for any other name.
const LetterStyle* builtInStyleNamed(std::string_view name);

// Font files from their bytes (the pack reader reads the file with the file rules);
// throw PackArtError for a wrong magic, a truncated file, an index out of range.
LetterStyle figletStyle(std::string_view bytes);  // .flf and toilet's .tlf (UTF-8)
LetterStyle theDrawStyle(std::string_view bytes, int fontIndex);

}  // namespace jubilaire
