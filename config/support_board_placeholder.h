#pragma once

#include <string_view>

namespace jubilaire {

// Stand-ins until the support board's own constants are on main.
inline constexpr std::string_view supportBoardLocation = "Kenora, Ont., Canada";
inline constexpr std::string_view supportBoardPhone = "807-555-0142";

}  // namespace jubilaire
