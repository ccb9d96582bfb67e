#include "thedraw_font.h"

#include "art_error.h"
#include "colors.h"
#include "cp437.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace jubilaire {

namespace {

constexpr std::string_view magic = "\x13TheDraw FONTS file\x1A";
constexpr std::string_view fontMark = "\x55\xAA\x00\xFF";
// Where each field of a font's header stands, counted from its mark.
constexpr std::size_t typeAt = 21;
constexpr std::size_t spacingAt = 22;
constexpr std::size_t dataSizeAt = 23;
constexpr std::size_t offsetsAt = 25;
constexpr std::size_t fontHeaderSize = 213;
constexpr std::size_t firstCharacter = 33;
constexpr std::size_t characterCount = 94;
constexpr unsigned noCharacter = 0xFFFF;

enum class FontType : std::uint8_t { Outline = 0, Block = 1, Colour = 2 };

// An outline font draws with the letters A to Q, each a piece of the frame
// around its letters, drawn here in single lines; @ is the inside of a letter,
// & the end of its marks and 255 a hard blank. The pieces are read from the
// fonts' own glyphs, where each letter stands between the neighbours it joins:
// A and B the top and bottom edges, C and D the left and right ones, E F K L
// the outer corners (top left, top right, bottom left, bottom right), G H I J
// the inner ones round a hole, M and N the corners where a stroke turns
// (joining up and left, down and right); O is a hole in the frame, and P and
// Q, which no glyph draws with, blanks like it.
constexpr std::string_view outlinePieces[] = {"─", "─", "│", "│", "┌", "┐", "┌", "┐", "└",
                                              "┘", "└", "┘", "┘", "┌", " ", " ", " "};

[[noreturn]] void malformed(const std::string& what) { throw ArtError("the TheDraw font file " + what); }

unsigned byteAt(std::string_view bytes, std::size_t at) {
  if (at >= bytes.size()) malformed("is cut short");
  return static_cast<unsigned char>(bytes[at]);
}

unsigned wordAt(std::string_view bytes, std::size_t at) { return byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8); }

struct Font {
  std::size_t start;
  FontType type;
  int spacing;  // blank columns between letters: the byte, 01h to 29h, less one
  std::string_view data;
};

// The font at `index` among those the file holds one after the other; what
// follows the last font without a font mark is no font.
Font fontAt(std::string_view bytes, int index) {
  if (!bytes.starts_with(magic)) {
    throw ArtError("the file is not a TheDraw font: it does not start with \"TheDraw FONTS file\"");
  }
  std::size_t start = magic.size();
  for (int font = 0;; ++font) {
    if (bytes.substr(std::min(start, bytes.size()), fontMark.size()) != fontMark) {
      malformed("holds " + std::to_string(font) + " fonts; there is no font " + std::to_string(index));
    }
    const std::size_t dataSize = wordAt(bytes, start + dataSizeAt);
    if (start + fontHeaderSize + dataSize > bytes.size()) malformed("is cut short");
    if (font == index) {
      const unsigned type = byteAt(bytes, start + typeAt);
      if (type > 2) malformed("has a font of unknown type " + std::to_string(type));
      return {start, static_cast<FontType>(type),
              std::clamp(static_cast<int>(byteAt(bytes, start + spacingAt)) - 1, 0, 40),
              bytes.substr(start + fontHeaderSize, dataSize)};
    }
    start += fontHeaderSize + dataSize;
  }
}

std::string cellOf(unsigned byte, FontType type) {
  if (byte == 0xFF) return " ";
  if (type == FontType::Outline) {
    if (byte == '@') return " ";
    if (byte >= 'A' && byte < 'A' + std::size(outlinePieces)) return std::string(outlinePieces[byte - 'A']);
  }
  return glyphUtf8(static_cast<unsigned char>(byte));
}

struct Glyph {
  std::vector<std::string> rows;
  std::vector<std::vector<CellColour>> colours;
};

// A character's cells row by row: a carriage return ends a row, a zero the
// character; a colour font gives each cell's attribute after its byte.
Glyph glyphAt(const Font& font, std::size_t offset) {
  const std::size_t width = byteAt(font.data, offset);
  const std::size_t height = byteAt(font.data, offset + 1);
  Glyph glyph{std::vector<std::string>(height), std::vector<std::vector<CellColour>>(height)};
  std::vector<std::size_t> widths(height, 0);
  std::size_t row = 0;
  for (std::size_t at = offset + 2;;) {
    const unsigned byte = byteAt(font.data, at++);
    if (byte == 0) break;
    if (byte == '\r') {
      ++row;
      continue;
    }
    const unsigned attribute = font.type == FontType::Colour ? byteAt(font.data, at++) : 0x07;
    if (row >= height || (font.type == FontType::Outline && byte == '&')) continue;
    glyph.rows[row] += cellOf(byte, font.type);
    glyph.colours[row].push_back({static_cast<int>(attribute & 0x0F), static_cast<int>((attribute >> 4) & 0x07)});
    ++widths[row];
  }
  const std::size_t full = height == 0 ? 0 : std::max(width, *std::ranges::max_element(widths));
  for (row = 0; row < height; ++row) {
    glyph.rows[row] += std::string(full - widths[row], ' ');
    glyph.colours[row].resize(full, {lightGrey, black});
  }
  return glyph;
}

// Shorter glyphs stand on the font's top row, blank rows under them.
void padToHeight(Glyph& glyph, std::size_t height) {
  const std::size_t width = glyph.colours.empty() ? 0 : glyph.colours.front().size();
  glyph.rows.resize(height, std::string(width, ' '));
  glyph.colours.resize(height, std::vector<CellColour>(width, {lightGrey, black}));
}

}  // namespace

LetterStyle theDrawStyle(std::string_view bytes, int fontIndex) {
  if (fontIndex < 0) malformed("has no font " + std::to_string(fontIndex));
  const Font font = fontAt(bytes, fontIndex);
  std::map<Letter, Glyph> glyphs;
  std::size_t height = 0;
  for (std::size_t i = 0; i < characterCount; ++i) {
    const unsigned offset = wordAt(bytes, font.start + offsetsAt + 2 * i);
    if (offset == noCharacter) continue;
    Glyph glyph = glyphAt(font, offset);
    if (glyph.rows.empty() || glyph.colours.front().empty()) continue;
    height = std::max(height, glyph.rows.size());
    glyphs.emplace(Letter(static_cast<char32_t>(firstCharacter + i)), std::move(glyph));
  }
  LetterStyle style{.rowCount = height, .glyphs = {}, .letterGap = font.spacing};
  std::size_t widths = 0;
  for (auto& [letter, glyph] : glyphs) {
    padToHeight(glyph, height);
    widths += glyph.colours.front().size();
    style.glyphs[letter] = glyph.rows;
    if (font.type == FontType::Colour) style.cellColours[letter] = glyph.colours;
  }
  if (!glyphs.empty()) style.wordGap = std::max<int>(2, static_cast<int>(widths / glyphs.size() / 2));
  return style;
}

}  // namespace jubilaire
