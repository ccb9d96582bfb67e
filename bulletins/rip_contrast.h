#pragma once

#include <vector>

namespace jubilaire {

// The contrast of two PC colours as a RIP terminal's EGA palette shows them:
// the ratio of their relative luminances, each plus 0.05, the lighter over
// the darker (1 for a colour with itself, 21 for black and white).
double contrastRatio(int colour, int other);

// The least contrast that lets a colour stand out from what is behind it.
inline constexpr double leastContrast = 1.5;

// The panel colour behind a pack's RIP bulletin, for the colours drawn
// straight on it: light grey when each of them stands out from it, else the
// first of black, white, dark grey, blue and the other colours in PC order
// that each of them stands out from, else the one that leaves the least
// contrast highest.
int ripPanelColour(const std::vector<int>& drawnOnPanel);

}  // namespace jubilaire
