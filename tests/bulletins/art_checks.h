#pragma once

#include "art_spans.h"
#include "holiday_bulletin.h"
#include "letter_art.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// Where and in which colours a bulletin draws its letter art, in the ASCII
// version and on the screen that the ANSI version draws.
struct ArtPlacement {
  const HolidayBulletin& (*bulletin)();
  const LetterStyle* style;
  std::string text;
  int wordGap;
  int asciiLine;  // the ASCII line and screen row of the art's first row
  int screenRow;
  int asciiColumn;                                       // the ASCII column of the art's first column
  std::function<int(int letter)> columnShift;            // screen column minus ASCII column
  std::function<int(int row, int letter)> letterColour;  // row counted from 0
  int letterBackground;
};

int noShift(int letter);

// Every letter cell stands in the ASCII line at its column and on the screen
// at the shifted column, in its colour.
void expectArtShown(const ArtPlacement& art);

}  // namespace jubilaire
