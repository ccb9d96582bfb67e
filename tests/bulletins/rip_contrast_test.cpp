/*
 * Checks that the panel colour behind a RIP picture keeps what is drawn straight on it readable.
 * The contrast ratio is held to known values first, and the later tests lean on it. Whole pictures
 * are then built with content() and their panel read back from the finished lines with panelOf(),
 * which covers the gathering of colours from text and art. Last, ripPanelColour is given colour
 * lists directly.
 */
#include "rip_contrast.h"

#include "colors.h"
#include "pack_rip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jubilaire {
namespace {

// Reads characters 5 and 6 of the first line as a base-36 number: "07" gives 7, "0F" gives 15. If
// packRipLines puts more or less ahead of those digits, this offset must follow.
int panelOf(const std::vector<std::string>& ripLines) {
  const std::string digits = ripLines.front().substr(5, 2);
  int value = 0;
  for (const char c : digits) value = value * 36 + (c <= '9' ? c - '0' : c - 'A' + 10);
  return value;
}

PackRipContent content(std::vector<std::vector<ArtCell>> art, int textColour) {
  return {.headline = "Happy",
          .art = std::move(art),
          .words = "DAY",
          .headlineColour = white,
          .titleColour = white,
          .textColour = textColour,
          .textLines = {"A text line"}};
}

TEST(RipContrast, RatiosAreThoseOfTheEgaColours) {
  EXPECT_DOUBLE_EQ(contrastRatio(black, white), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(lightGrey, lightGrey), 1.0);
  // By the WCAG formula: light grey has a luminance of about 0.402, so (0.402 + 0.05) / 0.05 gives
  // 9.04.
  EXPECT_NEAR(contrastRatio(black, lightGrey), 9.04, 0.01);
}

// Each colour as the text lines', as a block of art, as an art cell's
// background: everything straight on the panel stands out from it.
TEST(RipContrast, EveryColourStandsOutFromThePanel) {
  for (int colour = black; colour <= white; ++colour) {
    const std::vector<std::pair<PackRipContent, int>> cases{
        {content({}, colour), colour},
        {content({{{"█", colour, black}, {" ", lightGrey, black}}}, lightCyan), colour},
        {content({{{"▄", yellow, colour}, {" ", lightGrey, black}}}, lightCyan), colour},
    };
    for (const auto& [drawn, shown] : cases) {
      const int panel = panelOf(packRipLines(drawn));
      EXPECT_GE(contrastRatio(shown, panel), leastContrast) << "colour " << shown << " on panel " << panel;
      EXPECT_GE(contrastRatio(white, panel), leastContrast) << "headline on panel " << panel;
    }
  }
}

struct PanelCase {
  const char* name;
  std::vector<int> colours;
  int panel;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class RipPanel : public testing::TestWithParam<PanelCase> {};

TEST_P(RipPanel, IsTheFirstThatEveryColourStandsOutFrom) {
  EXPECT_EQ(ripPanelColour(GetParam().colours), GetParam().panel);
}

// Dark grey would also serve black with light grey, as the case that adds white shows, so the
// answer white there pins the order of preference.
INSTANTIATE_TEST_SUITE_P(Cases, RipPanel,
                         testing::Values(PanelCase{"DarkAndBrightOnGrey", {black, blue, red, white, yellow}, lightGrey},
                                         PanelCase{"GreyLettersOnBlack", {white, lightGrey}, black},
                                         PanelCase{"LightRedOnBlack", {lightRed, yellow}, black},
                                         PanelCase{"BlackAndGreyOnWhite", {black, lightGrey}, white},
                                         PanelCase{"BlackGreyAndWhiteOnDarkGrey", {black, lightGrey, white}, darkGrey},
                                         PanelCase{"NothingOnGrey", {}, lightGrey}),
                         [](const testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jubilaire
