/*
 * Checks toCp437 and glyphUtf8 against each other: readable text to code page bytes, and bytes to
 * glyphs and back.
 */
#include "cp437.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace jubilaire {
namespace {

TEST(Cp437, ReadableTextBecomesCodePageBytes) {
  EXPECT_EQ(toCp437("┌─┐│└┘├┤█▀▄■·"), "\xDA\xC4\xBF\xB3\xC0\xD9\xC3\xB4\xDB\xDF\xDC\xFE\xFA");
  EXPECT_EQ(toCp437("\033[0;36mHi\r"), "\033[0;36mHi\r");
  EXPECT_THROW(toCp437("€"), std::invalid_argument);
  // A UTF-8 lead byte without its continuation is refused, although 0xC4 is itself the code page
  // byte of ─.
  EXPECT_THROW(toCp437("\xC4"), std::invalid_argument);
}

TEST(Cp437, EveryByteAboveAsciiComesBackFromItsGlyph) {
  for (int b = 0x80; b < 0x100; ++b) {
    EXPECT_EQ(toCp437(glyphUtf8(static_cast<unsigned char>(b))), std::string(1, static_cast<char>(b))) << b;
  }
}

TEST(Cp437, EveryByteHasAPrintableGlyph) {
  EXPECT_EQ(glyphUtf8(27), "←");
  EXPECT_EQ(glyphUtf8(0xDB), "█");
  EXPECT_EQ(glyphUtf8('A'), "A");
  for (int b = 1; b < 256; ++b) {
    const std::string g = glyphUtf8(static_cast<unsigned char>(b));
    // Only a one-byte glyph can be a raw control character; 27 passes because ← takes three bytes.
    EXPECT_FALSE(g.size() == 1 && (g[0] < 32 || g[0] == 127)) << b;
    if (b >= 128) {
      EXPECT_EQ(toCp437(g), std::string(1, static_cast<char>(b))) << b;
    }
  }
}

}  // namespace
}  // namespace jubilaire
