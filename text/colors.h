#pragma once

#include <array>
#include <string_view>

namespace jubilaire {

// The 16 PC text colours by number; a foreground 16 higher blinks.
constexpr int black = 0;
constexpr int blue = 1;
constexpr int green = 2;
constexpr int cyan = 3;
constexpr int red = 4;
constexpr int magenta = 5;
constexpr int brown = 6;
constexpr int lightGrey = 7;
constexpr int darkGrey = 8;
constexpr int lightBlue = 9;
constexpr int lightGreen = 10;
constexpr int lightCyan = 11;
constexpr int lightRed = 12;
constexpr int lightMagenta = 13;
constexpr int yellow = 14;
constexpr int white = 15;
constexpr int blinking = 16;

// The colours' names by number, as packs write them.
inline constexpr std::array<std::string_view, 16> colourNames = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "light-grey",
    "dark-grey", "light-blue", "light-green", "light-cyan", "light-red", "light-magenta", "yellow", "white"};

// The ANSI colour number (30 + n, 40 + n) of PC colours 0 to 7. The PC and ANSI
// orders differ by swapping blue with red and cyan with brown, so the same table
// also gives the PC colour of an ANSI number.
inline constexpr std::array<int, 8> ansiColourNumbers = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace jubilaire
