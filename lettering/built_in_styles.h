#pragma once

#include <span>
#include <string_view>

#include "letter_art.h"

namespace jubilaire {

// Heavy, four-row and three-row, in the order "auto" tries them.
std::span<const LetterStyle* const> builtInStyles();

// "heavy", "four-row", "three-row"; nullptr for any other name.
const LetterStyle* builtInStyleNamed(std::string_view name);

}  // namespace jubilaire
