#include "console_key_map.h"

#include "cp437.h"

namespace jubilaire {
namespace {

struct ExtendedKey {
  unsigned short virtualKey;
  unsigned char scanCode;
};

// The Windows virtual keys of the extended keys, by PC scan code.
constexpr ExtendedKey extendedKeys[] = {
    {0x26, 72},  // Up
    {0x28, 80},  // Down
    {0x25, 75},  // Left
    {0x27, 77},  // Right
    {0x24, 71},  // Home
    {0x23, 79},  // End
    {0x21, 73},  // Page Up
    {0x22, 81},  // Page Down
    {0x2D, 82},  // Insert
    {0x2E, 83},  // Delete
    {0x70, 59}, {0x71, 60}, {0x72, 61}, {0x73, 62}, {0x74, 63},  // F1 to F5
    {0x75, 64}, {0x76, 65}, {0x77, 66}, {0x78, 67}, {0x79, 68},  // F6 to F10
};

constexpr unsigned short tabKey = 0x09;
constexpr unsigned char tabScanCode = 15;

std::optional<Key> extendedKey(const ConsoleKeyEvent& event) {
  for (const ExtendedKey& key : extendedKeys)
    if (key.virtualKey == event.virtualKey) return Key{0, key.scanCode};
  return std::nullopt;
}

// With Alt, the letter and punctuation keys give their own scan codes and the
// digit row (scan codes 2 to 13) the codes from 120 on.
std::optional<Key> altKey(unsigned short scanCode) {
  const auto in = [scanCode](int first, int last) { return scanCode >= first && scanCode <= last; };
  if (in(2, 13)) return Key{0, static_cast<unsigned char>(scanCode + 118)};
  if (in(16, 27) || in(30, 41) || in(43, 53)) return Key{0, static_cast<unsigned char>(scanCode)};
  return std::nullopt;
}

std::optional<unsigned char> cp437ByteOf(char32_t character) {
  if (character < 0x80) return static_cast<unsigned char>(character == 127 ? 8 : character);
  for (int byte = 0x80; byte < 0x100; ++byte)
    if (cp437Glyphs[byte] == character) return static_cast<unsigned char>(byte);
  return std::nullopt;
}

std::optional<Key> characterKey(const ConsoleKeyEvent& event) {
  if (event.character == 0) return std::nullopt;
  const std::optional<unsigned char> byte = cp437ByteOf(event.character);
  if (!byte) return std::nullopt;
  return Key{*byte, static_cast<unsigned char>(event.scanCode)};
}

}  // namespace

// Extended keys with Ctrl or Alt have no code here, as their terminal sequences
// have none in the key decoder; Ctrl with Alt is AltGr, which types characters.
std::optional<Key> pcKeyOf(const ConsoleKeyEvent& event) {
  if (const std::optional<Key> key = extendedKey(event)) {
    if (event.control || event.alt) return std::nullopt;
    return key;
  }
  if (event.virtualKey == tabKey && event.shift) return Key{0, tabScanCode};
  if (event.alt && !event.control)
    if (const std::optional<Key> key = altKey(event.scanCode)) return key;
  return characterKey(event);
}

}  // namespace jubilaire
