#pragma once

#include "colors.h"
#include "letter_art.h"

#include <string>
#include <vector>

namespace jubilaire {

// Which of the two text formats show a piece of a bulletin.
enum class Shown { Both, AsciiOnly, AnsiOnly };

// A run of cells on one screen row, in readable UTF-8 (box and block characters
// as themselves): a headline, a piece of a frame, a ray.
struct Piece {
  int row;     // counted from 1, as drawn without the clear-screen prologue
  int column;  // counted from 1
  std::string text;
  int colour = lightGrey;
  int background = black;
  Shown shown = Shown::Both;
};

// Letter art: `words` in `style`, letters one blank column apart and words
// `wordGap` apart, the art's top-left cell at `row` and `column` (the ANSI
// screen shows it `ansiShift` columns further right). The letters of art row r
// take the colours of `colours[r]` in turn.
struct Art {
  const LetterStyle* style;
  std::string words;
  int wordGap;
  int row;
  int column;
  std::vector<std::vector<int>> colours;
  int background = black;
  int ansiShift = 0;
  Shown shown = Shown::Both;
};

// Row per line: each screen row is one line. Packed: the screen is one stream
// of positioned rows cut into lines of at most 80 bytes.
enum class Layout { RowPerLine, Packed };

// A packed line that starts at a given place: before the row's cursor position
// (column 0), before the piece or letter that starts at `column`, or before the
// closing colour reset (`afterLastPiece` on the last row).
struct LineStart {
  int row;
  int column;
};
inline constexpr int afterLastPiece = 81;

// Everything one holiday's bulletins show, from which the ASCII and ANSI lines
// are drawn; the RIP lines are given as they are written.
struct BulletinDescription {
  std::string name;
  Layout layout;
  std::vector<Piece> pieces;
  std::vector<Art> art;
  bool firstLineFromColumnOne = true;      // row per line: the first line first goes to column 1
  std::vector<LineStart> lineStarts = {};  // packed: where lines start besides the greedy cuts
  std::vector<std::string> ripLines = {};
};

}  // namespace jubilaire
