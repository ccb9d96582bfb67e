#pragma once

#include "bulletin_description.h"

#include <vector>

namespace jubilaire {

enum class TextFormat { Ascii, Ansi };

// A piece as one format draws it: at that format's column, and for a letter
// taking colours in turn, with its colour written even where it is in force.
struct PlacedPiece {
  Piece piece;
  bool ownColourCode = false;
};

// The pieces of one screen row in column order.
struct LaidRow {
  int row;
  std::vector<PlacedPiece> pieces;
};

// The rows that a format draws, the art's letters among the pieces: every row
// from 1 to the bulletin's last, but for the plain text none of the rows that
// hold only ANSI pieces. Throws std::invalid_argument naming the bulletin when
// the description draws a letter its style lacks or pieces off the screen or
// over each other.
std::vector<LaidRow> laidOutRows(const BulletinDescription& description, TextFormat format);

}  // namespace jubilaire
