#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// The words of a text in lines of at most `width` characters: the first line
// begins with `first`, each later one with `later`; a word too long for a line
// is cut across lines.
std::vector<std::string> wrappedLines(std::string_view text, std::size_t width, std::string_view first = "",
                                      std::string_view later = "");

}  // namespace jubilaire
