/*
 * Chooses a background colour that the colours drawn on it stand out from. Each colour's EGA value
 * becomes a luminance, two luminances become a ratio, and a panel is judged by its worst ratio.
 */
#include "rip_contrast.h"

#include "colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace jubilaire {

namespace {

// The EGA palette: PC colour number to red, green and blue.
constexpr std::array<std::uint32_t, 16> egaColours{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Undoes the sRGB gamma curve, since luminance is a weighted sum of linear light.
double linear(std::uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(int colour) {
  const std::uint32_t rgb = egaColours[static_cast<std::size_t>(colour) % egaColours.size()];
  return 0.2126 * linear(rgb >> 16) + 0.7152 * linear((rgb >> 8) & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

constexpr std::array<int, 16> panelsInTurn{lightGrey, black,    white,        darkGrey, blue,      green,
                                           cyan,      red,      magenta,      brown,    lightBlue, lightGreen,
                                           lightCyan, lightRed, lightMagenta, yellow};

double leastContrastOn(int panel, const std::vector<int>& colours) {
  // No ratio exceeds 21, so an empty list scores 21 and gets the first panel, light grey.
  double least = 21;
  for (const int colour : colours) least = std::min(least, contrastRatio(colour, panel));
  return least;
}

}  // namespace

double contrastRatio(int colour, int other) {
  const double a = luminance(colour) + 0.05;
  const double b = luminance(other) + 0.05;
  return std::max(a, b) / std::min(a, b);
}

int ripPanelColour(const std::vector<int>& drawnOnPanel) {
  // The order of panelsInTurn is the preference. Light grey text alone scores 1 on light grey and
  // about 9 on black, so black is returned.
  for (const int panel : panelsInTurn) {
    if (leastContrastOn(panel, drawnOnPanel) >= leastContrast) return panel;
  }
  return *std::ranges::max_element(panelsInTurn, {}, [&](int panel) { return leastContrastOn(panel, drawnOnPanel); });
}

}  // namespace jubilaire
