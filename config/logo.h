#pragma once

#include <array>
#include <string_view>

namespace jubilaire {

// The product name in half-block letters, one text per screen row from row 3,
// starting at column 6; each cell stacks two pixels.
inline constexpr int logoTopRow = 3;
inline constexpr int logoLeftColumn = 6;
extern const std::array<std::string_view, 6> logoLines;
// The letter colour of each logo row: bands across all letters.
extern const std::array<int, 6> logoColors;

// The flourish that runs down from the last letter, out of the logo box, and
// curls left under it.
inline constexpr int flourishColumn = 41;
inline constexpr int curlRow = 11;
inline constexpr int curlColumn = 36;
extern const std::string_view flourishCurl;

}  // namespace jubilaire
