#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// The longest line of a packed ANSI bulletin, in bytes.
inline constexpr std::size_t packedLineLimit = 80;

// The cursor position to column 1 of a screen row, which starts a packed row.
std::string rowPosition(int row);

// One screen drawn as a stream of UTF-8 text and escape sequences, cut into
// lines of at most `packedLineLimit` characters (one CP437 byte each). A cut
// before a cursor position ("\033[<row>;1H") needs nothing; a cut inside a
// row ends its line with "\033[s" and starts the next with "\033[u", so that
// the line end between them does not move the drawing position. A row's
// cursor position and the sequences right after it stay on one line.
std::vector<std::string> packLines(std::string_view stream);

}  // namespace jubilaire
