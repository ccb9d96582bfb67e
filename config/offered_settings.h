#pragma once

#include <string_view>

namespace jubilaire {

// What the form offers in its four fields on every pass, whatever was saved before.
inline constexpr std::string_view offeredAnsiFile = "C:\\BBS\\MISC\\JUBLDT.ANS";
inline constexpr std::string_view offeredAsciiFile = "C:\\BBS\\MISC\\JUBLDT.ASC";
inline constexpr std::string_view offeredRipFile = "C:\\BBS\\MISC\\JUBLDT.RIP";
inline constexpr std::string_view offeredClearScreen = "Y";

}  // namespace jubilaire
