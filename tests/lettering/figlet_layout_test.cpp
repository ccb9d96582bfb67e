/*
 * FIGlet's rules for moving neighbouring letters together are checked on a font made for each
 * case. layoutFont puts the case's layout numbers in the header and its rows in the letters L and
 * R, figletStyle reads the result, and artRows draws the text that is compared row by row.
 */
#include "figlet_font.h"

#include "font_fixtures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace jubilaire {
namespace {

using Rows = std::vector<std::string>;

// A smush overlaps the letters by one column in every row: "x|" and "|y" become "x|y", and the row
// below, "x " and " y", becomes "x y". Where the pair cannot smush, as "/" and "|" under the equal
// rule, both rows stay a column wider.
struct LayoutCase {
  std::string name;
  // The header's numbers from the old layout on: "1 0" is old layout 1 and no comment lines, while
  // "0 0 0 129" goes on to the print direction and a full layout of 129, which is followed instead
  // of the old one.
  std::string layout;
  // One string for each row. A "$" is a hard blank: it holds its column as a letter would, then is
  // drawn as a space.
  Rows left;
  Rows right;
  Rows drawn;  // "LR"
};

// Lets googletest show a failing case by its name.
void PrintTo(const LayoutCase& layout, std::ostream* os) { *os << layout.name; }

// In the smushing cases only the first row's touching pair can smush; the
// second row leaves room for it.
const LayoutCase layoutCases[] = {
    {"FullWidth", "-1 0", {"L  ", "LL "}, {"  R", " RR"}, {"L    R", "LL  RR"}},
    {"FittingSlidesUntilTheyTouch", "0 0", {"L  ", "LL "}, {"  R", " RR"}, {"L  R", "LLRR"}},
    {"FittingStopsAtHardblanksDrawnBlank", "0 0", {"L$ ", "L  "}, {"R", "R"}, {"L R", "L R"}},
    {"EqualCharacter", "1 0", {"x|", "x "}, {"|y", " y"}, {"x|y", "x y"}},
    {"EqualCharacterLeavesHardblanks", "1 0", {"x$", "x "}, {"$y", " y"}, {"x  y", "x  y"}},
    {"EqualCharacterOnlyWhenEqual", "1 0", {"x/", "x "}, {"|y", " y"}, {"x/|y", "x  y"}},
    {"UnderscoreGivesWayOnTheLeft", "2 0", {"x_", "x "}, {"/y", " y"}, {"x/y", "x y"}},
    {"UnderscoreGivesWayOnTheRight", "2 0", {"x]", "x "}, {"_y", " y"}, {"x]y", "x y"}},
    {"HierarchyLaterClassWins", "4 0", {"x}", "x "}, {"[y", " y"}, {"x}y", "x y"}},
    {"HierarchyLaterClassWinsFromTheRight", "4 0", {"x|", "x "}, {"<y", " y"}, {"x<y", "x y"}},
    {"HierarchySameClassStays", "4 0", {"x/", "x "}, {"\\y", " y"}, {"x/\\y", "x  y"}},
    {"OppositePair", "8 0", {"x]", "x "}, {"[y", " y"}, {"x|y", "x y"}},
    {"OppositePairOfParentheses", "8 0", {"x(", "x "}, {")y", " y"}, {"x|y", "x y"}},
    {"BigXSlashes", "16 0", {"x/", "x "}, {"\\y", " y"}, {"x|y", "x y"}},
    {"BigXBackslashes", "16 0", {"x\\", "x "}, {"/y", " y"}, {"xYy", "x y"}},
    {"BigXAngles", "16 0", {"x>", "x "}, {"<y", " y"}, {"xXy", "x y"}},
    {"BigXLeavesOpenAngles", "16 0", {"x<", "x "}, {">y", " y"}, {"x<>y", "x  y"}},
    {"HardblankPair", "32 0", {"x$", "x "}, {"$y", " y"}, {"x y", "x y"}},
    {"UniversalLaterWins", "0 0 0 128", {"xa", "x "}, {"by", " y"}, {"xby", "x y"}},
    {"UniversalVisibleOverHardblank", "0 0 0 128", {"xa", "x "}, {"$y", " y"}, {"xay", "x y"}},
    {"FullLayoutOverOldLayout", "0 0 0 129", {"x|", "x "}, {"|y", " y"}, {"x|y", "x y"}},
    {"FullLayoutFitting", "0 0 0 64", {"x|", "x "}, {"|y", " y"}, {"x||y", "x  y"}},
};

class FigletLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(FigletLayoutTest, LaysLettersOutAsTheHeaderAsks) {
  const LayoutCase& c = GetParam();
  // The style is built anew for each case, since the layout belongs to the font and artRows is
  // told nothing else about it.
  const LetterStyle style = figletStyle(layoutFont(c.layout, c.left, c.right));
  EXPECT_EQ(artRows(style, "LR", style.wordGap), c.drawn);
}

// The names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, FigletLayoutTest, testing::ValuesIn(layoutCases),
                         [](const auto& info) { return info.param.name; });

// The space is a letter like the others: here one column of hard blanks, so
// that fitted words stay one column apart.
TEST(FigletLayout, SpaceIsLaidOutAsItsGlyph) {
  // L and R each give up their blank column, but the hard blank between them stays, which leaves
  // three columns: "L R".
  const LetterStyle style = figletStyle(layoutFont("0 0", {"L ", "L "}, {" R", " R"}));
  EXPECT_EQ(artRows(style, "L R", style.wordGap), (Rows{"L R", "L R"}));
}

}  // namespace
}  // namespace jubilaire
