/*
 * Lays out a style of three tiny letters, small enough to trace by hand, and checks gaps, the
 * placing and repeating of colour codes, and the splitting of text into cells.
 */
#include "letter_art.h"

#include <gtest/gtest.h>

namespace jubilaire {
namespace {

const LetterStyle tinyStyle{2, {
    {'A', {"▄█", "█ "}},
    {'B', {"  ", "▀▀"}},
    {'C', {"█", "▀"}},
}};

TEST(LetterArt, LettersStandOneBlankApartAndWordsTheGivenGap) {
  // The word gap replaces the letter gap: on the top row, 1 + 2 (B's blanks) + 3 gives six blanks.
  EXPECT_EQ(artRows(tinyStyle, "AB C", 3), (std::vector<std::string>{"▄█      █", "█  ▀▀   ▀"}));
}

TEST(LetterArt, EachLettersCodeStandsBeforeItsFirstMarkOnTheRow) {
  const std::vector<std::string> codes{"<a>", "<b>", "<c>"};
  EXPECT_EQ(artRow(tinyStyle, "AB C", 3, 0, codes), "<a>▄█      <c>█");
  EXPECT_EQ(artRow(tinyStyle, "AB C", 3, 1, codes), "<a>█  <b>▀▀   <c>▀");
  EXPECT_EQ(artRow(tinyStyle, "AB C", 3, 1, {"", "<b>"}), "█  <b>▀▀   ▀");
}

TEST(LetterArt, CodesTakenInTurnRunOnAcrossWords) {
  EXPECT_EQ(letterCount("CANADA DAY"), 9u);
  EXPECT_EQ(codesInTurn({"r", "w"}, 5), (std::vector<std::string>{"r", "w", "r", "w", "r"}));
}

TEST(LetterArt, CellsAreCharactersNotBytes) {
  EXPECT_EQ(textCells("a█ ▀"), (std::vector<std::string>{"a", "█", " ", "▀"}));
}

}  // namespace
}  // namespace jubilaire
