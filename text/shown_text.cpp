#include "shown_text.h"

#include <string>

namespace jubilaire {

namespace {

// The length of the UTF-8 character at text[i] that a terminal shows as such;
// 0 for a stray byte, a cut sequence or a C1 control (U+0080 to U+009F).
size_t printableCharacterAt(std::string_view text, size_t i) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
  if (length == 0 || i + length > text.size() || lead >= 0xF5) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  if (lead == 0xC2 && byte(i + 1) < 0xA0) return 0;
  return length;
}

// A byte as C writes it in a string: \0 for a NUL, else three octal digits.
std::string octalEscape(unsigned char byte) {
  if (byte == 0) return "\\0";
  const char digits[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                         static_cast<char>('0' + (byte & 7))};
  return std::string(digits, sizeof digits);
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string shown;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const size_t printable = byte >= 0x20 && byte < 0x7F ? 1 : byte >= 0x80 ? printableCharacterAt(text, i) : 0;
    if (printable == 0) {
      shown += octalEscape(byte);
      ++i;
    } else {
      shown += text.substr(i, printable);
      i += printable;
    }
  }
  return shown;
}

}  // namespace jubilaire
