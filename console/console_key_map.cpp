#include "console_key_map.h"

#include "cp437.h"

namespace jubilaire {
namespace {

struct ExtendedKey {
  unsigned short virtualKey;
  unsigned char scanCode;
};

// The Windows virtual keys of the extended keys (VK_UP and so on), by PC scan code.
constexpr ExtendedKey extendedKeys[] = {
    {0x26, upScan},  {0x28, downScan},   {0x25, leftScan},     {0x27, rightScan},  {0x24, homeScan},
    {0x23, endScan}, {0x21, pageUpScan}, {0x22, pageDownScan}, {0x2D, insertScan}, {0x2E, deleteScan},
    {0x70, f1Scan},  {0x71, f2Scan},     {0x72, f3Scan},       {0x73, f4Scan},     {0x74, f5Scan},
    {0x75, f6Scan},  {0x76, f7Scan},     {0x77, f8Scan},       {0x78, f9Scan},     {0x79, f10Scan},
};

constexpr unsigned short tabKey = 0x09;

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
  if (event.virtualKey == tabKey && event.shift) return Key{0, tabScan};
  if (event.alt && !event.control)
    if (const std::optional<Key> key = altKey(event.scanCode)) return key;
  return characterKey(event);
}

}  // namespace jubilaire
