#pragma once

#include <array>
#include <string>
#include <string_view>

namespace jubilaire {

// The glyph a PC screen shows for each code page 437 byte; the control bytes 1-31
// and 127 show as glyphs too, so no byte of a text ever acts on a terminal.
extern const std::array<char32_t, 256> cp437Glyphs;

// UTF-8 encoding of one character, and of the glyph of one byte.
std::string encodeUtf8(char32_t character);
std::string glyphUtf8(unsigned char byte);

// What a terminal is sent for one byte: its UTF-8 glyph, or on a terminal that is
// not UTF-8 the byte itself, with the control bytes made harmless.
std::string_view terminalGlyph(unsigned char byte, bool utf8);

// Text written readably in UTF-8 (box and block characters as themselves) to its
// code page 437 bytes. ASCII, control bytes included, passes unchanged; any other
// character must have a CP437 byte, or std::invalid_argument is thrown.
std::string toCp437(std::string_view utf8);

}  // namespace jubilaire
