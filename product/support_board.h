#pragma once

#include <string_view>

namespace jubilaire {

// Where the support board Northgable BBS is and how to call it. Together at
// most 33 characters, so that the anniversary's plain text address line stays
// within 80 columns.
inline constexpr std::string_view supportBoardLocation = "Kenora, Ont., Canada";
inline constexpr std::string_view supportBoardPhone = "807-555-0142";

}  // namespace jubilaire
