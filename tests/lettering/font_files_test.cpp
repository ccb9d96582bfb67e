/*
 * Both font readers are run on font files built in memory. The first tests check the glyph rows,
 * gaps and cell colours that figletStyle and theDrawStyle put into a LetterStyle, and an outline
 * font is also checked piece by piece for lines that end in nothing. The last, parameterised test
 * feeds damaged files to either reader and expects an ArtError with the exact cause.
 */
#include "art_error.h"
#include "figlet_font.h"
#include "thedraw_font.h"

#include "colors.h"
#include "font_fixtures.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace jubilaire {
namespace {

using Rows = std::vector<std::string>;

// A block font, then a colour font. A carriage return ends a row, and the two numbers after the
// data are the width and height. In the colour font an attribute byte follows each character: 0x1E
// has 1 in its high half and 14 in its low half, yellow on blue. The refusal cases cut this string
// up, so a change here changes them too.
const std::string twoFonts = theDrawFont({
    {1, {{'A', "\xDC\xDF\r\xDB\xDB", 2, 2}, {'B', "\xDB", 1, 1}}},
    {2, {{'A', "\xDB\x0C\xDC\x1E\r\xDF\x09", 2, 2}}},
});

TEST(FigletFont, ReadsGlyphsWithoutEndmarksAndHardBlanksAsBlanks) {
  const LetterStyle style = figletStyle(figletFont());
  EXPECT_EQ(style.rowCount, 2u);
  EXPECT_EQ(style.glyphs.at('A'), (Rows{"/\\", " |"}));
  EXPECT_EQ(style.glyphs.at('B'), (Rows{"B] ", "B] "}));
  EXPECT_EQ(style.glyphs.at('z'), (Rows{"z", "z"}));
  // Beyond ASCII a letter is looked up by its code point, as its UTF-8 form does not fit in one
  // char.
  EXPECT_EQ(style.glyphs.at(Letter(U'É')), (Rows{"E'", "E_"}));
  EXPECT_EQ(style.glyphs.at(Letter(U'Ä')), (Rows{"?", "?"}));
  EXPECT_EQ(style.letterGap, 0);
  EXPECT_EQ(style.wordGap, 3);
}

TEST(FigletFont, ToiletFontsAreUtf8WithLinesCodePage437LacksMadeNearest) {
  const LetterStyle style = figletStyle(toiletFont());
  EXPECT_EQ(style.glyphs.at('H'), (Rows{"█▀│"}));
  EXPECT_EQ(style.wordGap, 1);
  // A letter that the font lacks is no error on reading; it has no entry in the glyphs.
  EXPECT_FALSE(style.glyphs.contains(Letter(U'É')));
}

TEST(TheDrawFont, BlockFontTakesItsGlyphsAndSpacing) {
  const LetterStyle style = theDrawStyle(twoFonts, 0);
  EXPECT_EQ(style.rowCount, 2u);
  EXPECT_EQ(style.glyphs.at('A'), (Rows{"▄▀", "██"}));
  // B is one row high in the file and is filled up with a blank row, so that it has the style's
  // two rows like A.
  EXPECT_EQ(style.glyphs.at('B'), (Rows{"█", " "}));
  EXPECT_EQ(style.letterGap, 1);
  // Empty, not filled with a default, for a font without colours of its own.
  EXPECT_TRUE(style.cellColours.empty());
}

TEST(TheDrawFont, ColourFontGivesEachCellItsAttribute) {
  const LetterStyle style = theDrawStyle(twoFonts, 1);
  // The second row gives one character for a width of two, so a blank is added; the colours below
  // show it as light grey on black.
  EXPECT_EQ(style.glyphs.at('A'), (Rows{"█▄", "▀ "}));
  EXPECT_EQ(style.cellColours.at('A'),
            (std::vector<std::vector<CellColour>>{{{lightRed, black}, {yellow, blue}},
                                                  {{lightBlue, black}, {lightGrey, black}}}));
}

// Which neighbours each line piece reaches: up, down, left, right.
const std::map<std::string, std::string> lineEnds{{"─", "lr"}, {"│", "ud"}, {"┌", "dr"}, {"┐", "dl"},
                                                  {"└", "ur"}, {"┘", "ul"}, {" ", ""}};

// Every line end of the glyph meets a piece that reaches back.
void expectClosed(const Rows& rows) {
  // Split into cells first, because a line piece takes several bytes and a byte index would not be
  // its column.
  std::vector<std::vector<std::string>> cells;
  for (const std::string& row : rows) cells.push_back(textCells(row));
  // Outside the glyph nothing reaches back, so a line that runs off the edge counts as open. A
  // row's own length is tested, as rows need not be equally long.
  const auto reaches = [&cells](int row, int column, char direction) {
    if (row < 0 || row >= static_cast<int>(cells.size()) || column < 0 ||
        column >= static_cast<int>(cells[static_cast<std::size_t>(row)].size())) {
      return false;
    }
    const auto piece = lineEnds.find(cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    return piece != lineEnds.end() && piece->second.find(direction) != std::string::npos;
  };
  for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
    for (int column = 0; column < static_cast<int>(cells[static_cast<std::size_t>(row)].size()); ++column) {
      const std::string& piece = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      // Leaves the function at an unknown piece, before the lookup below would throw for it.
      ASSERT_TRUE(lineEnds.contains(piece)) << piece;
      for (const char direction : lineEnds.at(piece)) {
        // Each direction is answered by its opposite: a "┌" reaches down and right, so the cell
        // below must reach up and the cell to its right must reach left. A blank reaches nowhere
        // and needs no neighbour.
        const bool joined = direction == 'u'   ? reaches(row - 1, column, 'd')
                            : direction == 'd' ? reaches(row + 1, column, 'u')
                            : direction == 'l' ? reaches(row, column - 1, 'r')
                                               : reaches(row, column + 1, 'l');
        EXPECT_TRUE(joined) << "row " << row << ", column " << column << " (" << piece << ") towards " << direction;
      }
    }
  }
}

// A frame round two holes, the one with the inner corners G H I J, the other
// with N and M in their place: every corner letter there is.
TEST(TheDrawFont, OutlineFontDrawsItsFrameClosedInLines) {
  // In the second row "@COGHOONHOD", C and D are the sides, @ and O blanks, and N gives the same
  // corner as G; in the third, M gives the same as J. The "&" at the end of the data draws
  // nothing, so the glyph stays 11 columns wide.
  const LetterStyle style =
      theDrawStyle(theDrawFont({{0, {{'A', "@EAAAAAAAAF\r@COGHOONHOD\r@COIJOOIMOD\r@KBBBBBBBBL&", 11, 4}}}}), 0);
  const Rows drawn{" ┌────────┐", " │ ┌┐  ┌┐ │", " │ └┘  └┘ │", " └────────┘"};
  EXPECT_EQ(style.glyphs.at('A'), drawn);
  expectClosed(style.glyphs.at('A'));
}

enum class Reader { Figlet, TheDraw };

// One damaged font and the reader it is meant for.
struct BadFont {
  const char* name;
  Reader reader;
  std::string bytes;
  // Counted from 0 and passed to TheDraw's reader alone; the FIGlet cases carry an unused 0.
  int fontIndex;
  std::string cause;
};

// Prints the name in place of the font's raw bytes.
void PrintTo(const BadFont& c, std::ostream* os) { *os << c.name; }

class BadFontFile : public testing::TestWithParam<BadFont> {};

TEST_P(BadFontFile, IsRefusedWithItsCause) {
  const BadFont& c = GetParam();
  try {
    if (c.reader == Reader::Figlet) {
      figletStyle(c.bytes);
    } else {
      theDrawStyle(c.bytes, c.fontIndex);
    }
    // Reached when the reader accepts the font, which is a failure in itself. An exception other
    // than ArtError is not caught here and fails the test as well.
    FAIL() << "read";
  } catch (const ArtError& e) {
    EXPECT_EQ(std::string(e.what()), c.cause);
  }
}

// Most cases break one thing in an otherwise good file. The code tag 0x100 is followed by one row
// where the font's height asks for two, so the cause names character 256. With two fonts the valid
// indexes are 0 and 1, so 2 is refused, and a stray byte after the last font is not counted as a
// third. Cutting three bytes off the end damages the second font, which is why that case asks for
// index 1.
INSTANTIATE_TEST_SUITE_P(
    Malformed, BadFontFile,
    testing::Values(BadFont{"FigletWrongMagic", Reader::Figlet, "flf2b$ 2 2 8 0 0\n", 0,
                            "the file is not a FIGlet font: it does not start with flf2a or tlf2a"},
                    BadFont{"FigletEmpty", Reader::Figlet, "", 0,
                            "the file is not a FIGlet font: it does not start with flf2a or tlf2a"},
                    BadFont{"FigletHeaderWithoutNumbers", Reader::Figlet, "flf2a$ 2 2\n", 0,
                            "the FIGlet font header lacks its height, baseline, length, layout and comment count"},
                    BadFont{"FigletHeightZero", Reader::Figlet, "flf2a$ 0 0 8 0 0\n", 0,
                            "the FIGlet font header gives a height below 1"},
                    BadFont{"FigletCutInComments", Reader::Figlet, "flf2a$ 2 2 8 0 3\none\n", 0,
                            "the FIGlet font is cut short in its comment lines"},
                    BadFont{"FigletCutInCharacters", Reader::Figlet, figletFont().substr(0, 200), 0,
                            "the FIGlet font is cut short in the character of code 56"},
                    BadFont{"FigletCutInCodeTag", Reader::Figlet, figletFont() + "0x100\nX@\n", 0,
                            "the FIGlet font is cut short in the character of code 256"},
                    BadFont{"TheDrawWrongMagic", Reader::TheDraw, "\x13TheDraw FONTS fil\x1A" + twoFonts.substr(20), 0,
                            "the file is not a TheDraw font: it does not start with \"TheDraw FONTS file\""},
                    BadFont{"TheDrawIndexOutOfRange", Reader::TheDraw, twoFonts, 2,
                            "the TheDraw font file holds 2 fonts; there is no font 2"},
                    BadFont{"TheDrawNegativeIndex", Reader::TheDraw, twoFonts, -1,
                            "the TheDraw font file has no font -1"},
                    BadFont{"TheDrawTruncated", Reader::TheDraw, twoFonts.substr(0, twoFonts.size() - 3), 1,
                            "the TheDraw font file is cut short"},
                    BadFont{"TheDrawHeaderTruncated", Reader::TheDraw, twoFonts.substr(0, 30), 0,
                            "the TheDraw font file is cut short"},
                    BadFont{"TheDrawTrailingBytes", Reader::TheDraw, twoFonts + "\x1A", 2,
                            "the TheDraw font file holds 2 fonts; there is no font 2"},
                    BadFont{"TheDrawUnknownType", Reader::TheDraw, theDrawFont({{3, {}}}), 0,
                            "the TheDraw font file has a font of unknown type 3"}),
    [](const testing::TestParamInfo<BadFont>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jubilaire
