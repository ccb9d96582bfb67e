#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// Text written readably in UTF-8 fills one screen cell per character.

// Where the UTF-8 character that starts at utf8[i] ends.
std::size_t cellEnd(std::string_view utf8, std::size_t i);

// The cells of a UTF-8 text, one character each.
std::vector<std::string> textCells(std::string_view utf8);

// How many cells a UTF-8 text fills.
std::size_t cellCount(std::string_view utf8);

// `cells` without blanks at its end.
std::string trimTrailingBlanks(std::string_view cells);

// `cell` written `count` times.
std::string repeated(std::string_view cell, std::size_t count);

}  // namespace jubilaire
