/*
 * Tests the readers of FIGlet and TheDraw fonts on small font files built in memory. The helper
 * functions write whole files byte by byte, so a test can compare the style read with glyphs known
 * beforehand. The malformed files are mostly made from the same helpers by cutting or altering
 * their output, which ties some expected messages to the exact length of what the helpers write.
 * Changing a helper's header or glyphs can therefore move the place where a cut falls.
 */
#include "pack_bulletin.h"

#include "colors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jubilaire {
namespace {

using Rows = std::vector<std::string>;

// A FIGlet font two rows high: every required character drawn as its own
// letter twice, a blank three wide, A with a hard blank, B ended by a double
// endmark of another character, then É by its code tag.
std::string figletFont(std::string_view magic = "flf2a") {
  std::string font = std::string(magic) + "$ 2 2 8 0 1\nA test font\n";
  for (int code = 32; code <= 126; ++code) {
    if (code == ' ') {
      font += "$$$@\n$$$@@\n";
    } else if (code == 'A') {
      font += "/\\@\n$|@@\n";
    } else if (code == 'B') {
      // The endmark is whatever character ends the row, here "#", and the blank before it belongs
      // to the glyph.
      font += "B] #\nB] ##\n";
    } else {
      font += std::string(1, static_cast<char>(code)) + "@\n" + std::string(1, static_cast<char>(code)) + "@@\n";
    }
  }
  // A FIGlet font has seven German characters after code 126, in a fixed order that starts with Ä.
  // They carry no code tags, so leaving one out would shift those after it.
  for (int german = 0; german < 7; ++german) font += "?@\n?@@\n";
  return font + "0xC9  LATIN CAPITAL LETTER E WITH ACUTE\nE'@\nE_@@\n";
}

// The same in toilet's UTF-8 form, drawn with blocks and heavy lines.
std::string toiletFont() {
  std::string font = "tlf2a$ 1 1 4 0 0\r\n";
  // The file stops at code 126, without the German characters, and must still be read. Its lines
  // end in CR and LF, and the CR must not end up in a glyph.
  for (int code = 32; code <= 126; ++code) font += code == 'H' ? "█▀┃@\r\n" : code == ' ' ? "$@\r\n" : "▄@\r\n";
  return font;
}

// A TheDraw font file of given fonts: each a type and its characters (code,
// width, height, bytes), the character data after the 94 offsets.
struct TdfCharacter {
  char code;
  std::string bytes;  // after width and height
  int width;
  int height;
};

std::string theDrawFont(const std::vector<std::pair<int, std::vector<TdfCharacter>>>& fonts) {
  std::string file = "\x13TheDraw FONTS file\x1A";
  for (const auto& [type, characters] : fonts) {
    std::string data;
    // The 94 offsets take two bytes each, and one left at FFFF marks a character the font lacks.
    std::string offsets(188, '\xFF');
    for (const TdfCharacter& c : characters) {
      // The first offset belongs to "!", code 33, so that of "A", code 65, is at byte 64. Offsets
      // count from the start of the character data, low byte first.
      const std::size_t slot = static_cast<std::size_t>(c.code - 33) * 2;
      offsets[slot] = static_cast<char>(data.size() & 0xFF);
      offsets[slot + 1] = static_cast<char>(data.size() >> 8);
      data += std::string{static_cast<char>(c.width), static_cast<char>(c.height)} + c.bytes + '\0';
    }
    // The length is given because the literal holds a zero byte, at which the string would
    // otherwise end.
    std::string header("\x55\xAA\x00\xFF", 4);
    // The name's length, 4, stands before a field of 12 bytes that zeros fill up.
    header += '\x04' + std::string("TEST") + std::string(8, '\0') + std::string(4, '\0');
    header += std::string{static_cast<char>(type), '\x02', static_cast<char>(data.size() & 0xFF),
                          static_cast<char>(data.size() >> 8)};
    file += header + offsets + data;
  }
  return file;
}

// Font 0 is a block font, whose data is one byte a cell; font 1 is a colour font, where each
// character is followed by its attribute. A carriage return starts the next row in both.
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
  EXPECT_EQ(style.glyphs.at(Letter(U'É')), (Rows{"E'", "E_"}));
  EXPECT_EQ(style.glyphs.at(Letter(U'Ä')), (Rows{"?", "?"}));
  EXPECT_EQ(style.letterGap, 0);
  // The space between words is the width of the font's own blank, "$$$".
  EXPECT_EQ(style.wordGap, 3);
}

TEST(FigletFont, ToiletFontsAreUtf8WithLinesCodePage437LacksMadeNearest) {
  const LetterStyle style = figletStyle(toiletFont());
  // The heavy line "┃" comes out as the light "│".
  EXPECT_EQ(style.glyphs.at('H'), (Rows{"█▀│"}));
  EXPECT_EQ(style.wordGap, 1);
  EXPECT_FALSE(style.glyphs.contains(Letter(U'É')));
}

TEST(TheDrawFont, BlockFontTakesItsGlyphsAndSpacing) {
  const LetterStyle style = theDrawStyle(twoFonts, 0);
  EXPECT_EQ(style.rowCount, 2u);
  EXPECT_EQ(style.glyphs.at('A'), (Rows{"▄▀", "██"}));
  // "B" is one row high in a font of two rows, so a blank row is added under it.
  EXPECT_EQ(style.glyphs.at('B'), (Rows{"█", " "}));
  EXPECT_EQ(style.letterGap, 1);
  EXPECT_TRUE(style.cellColours.empty());
}

TEST(TheDrawFont, ColourFontGivesEachCellItsAttribute) {
  const LetterStyle style = theDrawStyle(twoFonts, 1);
  EXPECT_EQ(style.glyphs.at('A'), (Rows{"█▄", "▀ "}));
  // The low half of the attribute is the foreground and the high half the background: 1E gives
  // yellow on blue. The second row has one character only, and the cell that fills it up is light
  // grey on black.
  EXPECT_EQ(style.cellColours.at('A'),
            (std::vector<std::vector<CellColour>>{{{lightRed, black}, {yellow, blue}},
                                                  {{lightBlue, black}, {lightGrey, black}}}));
}

TEST(TheDrawFont, OutlineFontDrawsItsFrameInLines) {
  // Each letter in the data stands for a piece of the frame, "E" for the top left corner and "@"
  // for a blank inside.
  const LetterStyle style = theDrawStyle(theDrawFont({{0, {{'A', "EAG\rC@D\rIBK", 3, 3}}}}), 0);
  EXPECT_EQ(style.glyphs.at('A'), (Rows{"┌─┐", "│ │", "└─┘"}));
}

enum class Reader { Figlet, TheDraw };

struct BadFont {
  const char* name;
  Reader reader;
  std::string bytes;
  // Read for TheDraw fonts only, and counted from 0.
  int fontIndex;
  std::string cause;
};

// Names the case in test output in place of the bytes of its font.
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
    // Reached only when the reader accepts the file. An exception of another type is not caught
    // here and fails the test as well.
    FAIL() << "read";
  } catch (const PackArtError& e) {
    EXPECT_EQ(std::string(e.what()), c.cause);
  }
}

// The cut at 200 bytes falls in a known place: 29 bytes of header and comment, 11 for the blank
// and 7 for each character after it put the end just before the last newline of code 55, so code
// 56 is the first without rows. The cut at 30 bytes leaves 10 of the first font's header after the
// 20 that open the file. In the code tag case 0x100 is 256, with one row of the two.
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
                            "the TheDraw font file does not start as one: it is not a TheDraw font"},
                    BadFont{"TheDrawIndexOutOfRange", Reader::TheDraw, twoFonts, 2,
                            "the TheDraw font file holds 2 fonts; there is no font 2"},
                    BadFont{"TheDrawNegativeIndex", Reader::TheDraw, twoFonts, -1,
                            "the TheDraw font file has no font -1"},
                    BadFont{"TheDrawTruncated", Reader::TheDraw, twoFonts.substr(0, twoFonts.size() - 3), 1,
                            "the TheDraw font file is cut short"},
                    BadFont{"TheDrawHeaderTruncated", Reader::TheDraw, twoFonts.substr(0, 30), 0,
                            "the TheDraw font file is cut short"},
                    BadFont{"TheDrawUnknownType", Reader::TheDraw, theDrawFont({{3, {}}}), 0,
                            "the TheDraw font file has a font of unknown type 3"}),
    [](const testing::TestParamInfo<BadFont>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jubilaire
