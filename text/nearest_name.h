#pragma once

#include <span>
#include <string_view>

namespace jubilaire {

// The name among `names` that takes the fewest one-letter edits to reach from
// `word`; empty when none comes within half the word's length.
std::string_view nearestName(std::string_view word, std::span<const std::string_view> names);

}  // namespace jubilaire
