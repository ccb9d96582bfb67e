#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace jubilaire {

// The most columns a text line of a bulletin may take: column 80 stays empty.
inline constexpr std::size_t widestTextLine = 79;

// The first control character (C0, DEL or C1) of a UTF-8 text, as "U+001B";
// empty when it has none.
std::string controlCharacterIn(std::string_view utf8);

// Whether every character of a UTF-8 text has a code page 437 byte.
bool showsInCp437(std::string_view utf8);

// The text with its letters in capitals, the accented ones French needs too,
// as letter art draws them.
std::string capitals(std::string_view utf8);

// A PC colour by its name in colourNames.
std::optional<int> colourNamed(std::string_view name);

}  // namespace jubilaire
