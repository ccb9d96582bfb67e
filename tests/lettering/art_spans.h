#pragma once

#include "letter_art.h"

#include <iosfwd>
#include <string_view>
#include <vector>

namespace jubilaire {

// The first and last marked column of one art row.
struct Span {
  int first;
  int last;
  bool operator==(const Span&) const = default;
};

void PrintTo(const Span& span, std::ostream* os);

// The span of each row of `text` drawn in `style` when the art's first column is
// `start`.
std::vector<Span> rowSpans(const LetterStyle& style, std::string_view text, int wordGap, int start);

// Where each letter of a drawn text starts, counted from the art's first column.
std::vector<int> letterOffsets(const LetterStyle& style, std::string_view text, int wordGap);

}  // namespace jubilaire
