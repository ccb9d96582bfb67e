/*
 * Turns the plain-text rows that laidOutRows gives into strings.
 */
#include "ascii_renderer.h"

#include "bulletin_layout.h"
#include "utf8_cells.h"

namespace jubilaire {

std::vector<std::string> asciiLines(const BulletinDescription& description) {
  std::vector<std::string> lines;
  for (const LaidRow& row : laidOutRows(description, TextFormat::Ascii)) {
    std::string line;
    int column = 1;
    for (const PlacedPiece& p : row.pieces) {
      // The blank count is cast to an unsigned size, so it relies on laidOutRows having sorted the
      // pieces and refused overlaps.
      line += std::string(static_cast<std::size_t>(p.piece.column - column), ' ') + p.piece.text;
      column = p.piece.column + static_cast<int>(cellCount(p.piece.text));
    }
    lines.push_back(trimTrailingBlanks(line));
  }
  return lines;
}

}  // namespace jubilaire
