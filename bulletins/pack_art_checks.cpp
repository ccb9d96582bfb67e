/*
 * Refuses pack texts, colours and letter art that the bulletins cannot hold, by throwing ArtError
 * with a message that names the cause. checkTexts covers what the pack gives directly, while
 * checkCells takes the art rows once they are drawn. Both rest on the same two tests, that the
 * bytes are UTF-8 and that each character can be shown in code page 437.
 */
#include "pack_art_checks.h"

#include "colors.h"
#include "cp437.h"
#include "utf8_cells.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace jubilaire {

namespace {

int width(std::string_view utf8) { return static_cast<int>(textCells(utf8).size()); }

// Control codes and DEL are refused before the conversion is tried; for the rest, the exception
// from toCp437 is turned into a plain no.
bool showable(Letter c) {
  if (c.code < 0x20 || c.code == 0x7F) return false;
  try {
    toCp437(utf8Text(c));
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// Whether the text is UTF-8: its letters written out again give it back.
bool validUtf8(std::string_view text) {
  std::string written;
  for (const Letter c : lettersOf(text)) written += utf8Text(c);
  return written == text;
}

void checkColour(int colour) {
  if (colour < black || colour > white) {
    throw ArtError("colour " + std::to_string(colour) + " is not one of the PC colours 0 to 15");
  }
}

}  // namespace

std::string styleLabel(const LetterStyle& style) { return style.name.empty() ? "font" : style.name + " style"; }

// The width is measured last, once the text is known to be UTF-8 that can be shown.
void checkText(std::string_view what, const std::string& text) {
  if (!validUtf8(text) || !std::ranges::all_of(lettersOf(text), showable)) {
    throw ArtError("the " + std::string(what) + " \"" + text + "\" has a character that code page 437 cannot show");
  }
  if (width(text) > packLastColumn) {
    throw ArtError("the " + std::string(what) + " is " + std::to_string(width(text)) + " columns wide; at most " +
                   std::to_string(packLastColumn) + " fit");
  }
}

void checkTexts(const PackArt& art) {
  checkText("headline", art.headline);
  if (art.textLines.size() > 4) throw ArtError("at most four text lines stand under the art");
  for (const std::string& line : art.textLines) checkText("text line", line);
  for (const std::vector<int>* colours : {&art.rowColours, &art.letterColours}) {
    std::ranges::for_each(*colours, checkColour);
  }
  checkColour(art.headlineColour);
  checkColour(art.textColour);
  // A negative outline colour means no outline, so it is not held to the range.
  if (art.outlineColour >= 0) checkColour(art.outlineColour);
}

namespace {

// The control byte whose PC glyph a character is: a terminal takes the byte
// as a control and shows no glyph for it.
std::optional<unsigned> controlByteShownAs(Letter c) {
  // Starts at 1, so byte 0 is never reported.
  for (unsigned byte = 1; byte < 0x20; ++byte) {
    if (utf8Text(c) == glyphUtf8(static_cast<unsigned char>(byte))) return byte;
  }
  return std::nullopt;
}

std::string hexByte(unsigned byte) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  // The high four bits give the first digit and the low four the second: 27 is 1 and 11, so "1Bh".
  return {digits[byte >> 4], digits[byte & 0x0F], 'h'};
}

// "'A' with" when one letter of the words draws with the character.
std::string drawingLetter(const LetterStyle& style, std::string_view words, Letter c) {
  for (const Letter letter : lettersOf(words)) {
    const auto glyph = style.glyphs.find(letter);
    if (glyph == style.glyphs.end()) continue;
    for (const std::string& row : glyph->second) {
      if (std::ranges::count(lettersOf(row), c) > 0) return "'" + utf8Text(letter) + "' with";
    }
  }
  // Without a letter to name, the message still reads on as "draws with".
  return "with";
}

}  // namespace

void checkCells(const LetterStyle& style, std::string_view words, const std::vector<std::string>& rows) {
  for (const std::string& row : rows) {
    if (!validUtf8(row)) throw ArtError("the " + styleLabel(style) + " draws with bytes that are not UTF-8");
    for (const Letter c : lettersOf(row)) {
      if (showable(c)) continue;
      const std::string drawing = "the " + styleLabel(style) + " draws " + drawingLetter(style, words, c);
      // Only reached for a character that cannot be shown; one that is a control byte's glyph gets
      // a message naming the byte, because it does have a place in the code page.
      if (const auto byte = controlByteShownAs(c)) {
        throw ArtError(drawing + " the control byte " + hexByte(*byte) + ", which terminals do not show as '" +
                       utf8Text(c) + "': draw the letter with another character or choose another font");
      }
      throw ArtError(drawing + " '" + utf8Text(c) + "', which code page 437 cannot show");
    }
  }
}

}  // namespace jubilaire
