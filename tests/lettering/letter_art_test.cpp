/*
 * Checks how artRows joins glyphs into rows, using a three-letter style small enough to work out
 * by hand.
 */
#include "letter_art.h"

#include <gtest/gtest.h>

namespace jubilaire {
namespace {

const LetterStyle tinyStyle{2,
                            {
                                {'A', {"▄█", "█ "}},
                                {'B', {"  ", "▀▀"}},
                                {'C', {"█", "▀"}},
                            }};

// In the top row, one blank, B's two blank columns and the gap of 3 make six blanks between A and
// C.
TEST(LetterArt, LettersStandOneBlankApartAndWordsTheGivenGap) {
  EXPECT_EQ(artRows(tinyStyle, "AB C", 3), (std::vector<std::string>{"▄█      █", "█  ▀▀   ▀"}));
}

}  // namespace
}  // namespace jubilaire
