#pragma once

#include "bulletin_description.h"

#include <string>
#include <vector>

namespace jubilaire {

// The ANSI lines of a bulletin, in readable UTF-8 with escape sequences, drawn
// with its first row on screen row `firstRow`: each piece in its colour, reached
// from the colour before it by the fewest codes; runs of 5 or more blanks on
// black as cursor forwards; a row per line or packed. Throws
// std::invalid_argument naming the bulletin for a packed line start at no piece.
std::vector<std::string> ansiLines(const BulletinDescription& description, int firstRow);

}  // namespace jubilaire
