/*
 * Builds small font files in memory as strings, for tests to hand to a font reader. The three text
 * fonts write a header line and then one glyph per code from 32 to 126, in that order, because a
 * reader knows a glyph by its position alone. The TheDraw builder instead joins binary records,
 * each with a table of offsets into its glyph data.
 */
#include "font_fixtures.h"

namespace jubilaire {

std::string figletFont(std::string_view magic) {
  // The last header number counts comment lines, so it must stay 1 while one line of text follows.
  std::string font = std::string(magic) + "$ 2 2 8 0 1\nA test font\n";
  for (int code = 32; code <= 126; ++code) {
    if (code == ' ') {
      font += "$$$@\n$$$@@\n";
    } else if (code == 'A') {
      font += "/\\@\n$|@@\n";
    } else if (code == 'B') {
      font += "B] #\nB] ##\n";
    } else {
      font += std::string(1, static_cast<char>(code)) + "@\n" + std::string(1, static_cast<char>(code)) + "@@\n";
    }
  }
  // The format puts seven German letters after code 126; without them the tagged glyph would be
  // read as one of these.
  for (int german = 0; german < 7; ++german) font += "?@\n?@@\n";
  return font + "0xC9  LATIN CAPITAL LETTER E WITH ACUTE\nE'@\nE_@@\n";
}

std::string toiletFont() {
  std::string font = "tlf2a$ 1 1 4 0 0\r\n";
  for (int code = 32; code <= 126; ++code) font += code == 'H' ? "█▀┃@\r\n" : code == ' ' ? "$@\r\n" : "▄@\r\n";
  return font;
}

std::string theDrawFont(const std::vector<std::pair<int, std::vector<TdfCharacter>>>& fonts) {
  std::string file = "\x13TheDraw FONTS file\x1A";
  for (const auto& [type, characters] : fonts) {
    std::string data;
    // Two bytes for each of the codes 33 to 126; a pair left at 0xFFFF marks a character the font
    // lacks.
    std::string offsets(188, '\xFF');
    for (const TdfCharacter& c : characters) {
      // The code must lie in 33 to 126: 'A' is 65, so its offset goes to bytes 64 and 65, low byte
      // first.
      const std::size_t slot = static_cast<std::size_t>(c.code - 33) * 2;
      offsets[slot] = static_cast<char>(data.size() & 0xFF);
      offsets[slot + 1] = static_cast<char>(data.size() >> 8);
      data += std::string{static_cast<char>(c.width), static_cast<char>(c.height)} + c.bytes + '\0';
    }
    // The length is given because the literal holds a zero byte, where a plain C string would end.
    std::string header("\x55\xAA\x00\xFF", 4);
    header += '\x04' + std::string("TEST") + std::string(8, '\0') + std::string(4, '\0');
    header += std::string{static_cast<char>(type), '\x02', static_cast<char>(data.size() & 0xFF),
                          static_cast<char>(data.size() >> 8)};
    file += header + offsets + data;
  }
  return file;
}

std::string layoutFont(const std::string& layout, const std::vector<std::string>& left,
                       const std::vector<std::string>& right) {
  std::string font = "flf2a$ 2 2 8 " + layout + "\n";
  for (int code = 32; code <= 126; ++code) {
    const std::vector<std::string>* glyph = code == 'L' ? &left : code == 'R' ? &right : nullptr;
    font += glyph == nullptr ? "$@\n$@@\n" : (*glyph)[0] + "@\n" + (*glyph)[1] + "@@\n";
  }
  return font;
}

}  // namespace jubilaire
