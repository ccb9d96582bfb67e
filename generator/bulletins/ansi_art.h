#pragma once

#include "letter_art.h"

#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// The longest line of a packed ANSI bulletin, in bytes.
inline constexpr std::size_t packedLineLimit = 80;

// `cells` with every run of 5 or more blanks written as a cursor forward over
// it and shorter runs kept as blanks. For rows on the black background only:
// blanks on a colour must stay literal to paint it.
std::string blanksAsCursorForward(std::string_view cells);

// `cells` without blanks at either end, or at its end only.
std::string trimBlanks(std::string_view cells);
std::string trimTrailingBlanks(std::string_view cells);

// Every row of `text` in `style` as a plain text line: `indent` blanks, then
// the row without its trailing blanks.
std::vector<std::string> asciiArtLines(const LetterStyle& style, std::string_view text, int wordGap,
                                       std::size_t indent);

// An art row on black from its first mark to its last, its long blank runs
// as cursor forwards; the cursor forward to its first mark is the caller's.
std::string ansiArtRow(std::string_view cells);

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
