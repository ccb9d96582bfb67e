#include "key_decoder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "cp437.h"

namespace jubilaire {
namespace {

constexpr char esc = '\033';

struct Sequence {
  std::string_view bytes;
  unsigned char scanCode;
};

// The xterm, VT and Linux console sequences of the extended keys.
constexpr Sequence sequences[] = {
    // Cursor keys, in normal and application mode.
    {"\033[A", upScan},
    {"\033OA", upScan},
    {"\033[B", downScan},
    {"\033OB", downScan},
    {"\033[C", rightScan},
    {"\033OC", rightScan},
    {"\033[D", leftScan},
    {"\033OD", leftScan},
    // Home and End as xterm, VT220 and rxvt send them.
    {"\033[H", homeScan},
    {"\033OH", homeScan},
    {"\033[1~", homeScan},
    {"\033[7~", homeScan},
    {"\033[F", endScan},
    {"\033OF", endScan},
    {"\033[4~", endScan},
    {"\033[8~", endScan},
    // The editing keypad.
    {"\033[2~", insertScan},
    {"\033[3~", deleteScan},
    {"\033[5~", pageUpScan},
    {"\033[6~", pageDownScan},
    // Shift-Tab.
    {"\033[Z", tabScan},
    // F1-F4 as xterm sends them, F1-F10 as VT220, F1-F5 as the Linux console.
    {"\033OP", f1Scan},
    {"\033OQ", f2Scan},
    {"\033OR", f3Scan},
    {"\033OS", f4Scan},
    {"\033[11~", f1Scan},
    {"\033[12~", f2Scan},
    {"\033[13~", f3Scan},
    {"\033[14~", f4Scan},
    {"\033[15~", f5Scan},
    {"\033[17~", f6Scan},
    {"\033[18~", f7Scan},
    {"\033[19~", f8Scan},
    {"\033[20~", f9Scan},
    {"\033[21~", f10Scan},
    {"\033[[A", f1Scan},
    {"\033[[B", f2Scan},
    {"\033[[C", f3Scan},
    {"\033[[D", f4Scan},
    {"\033[[E", f5Scan},
};

struct KeyRow {
  std::string_view characters;
  unsigned char firstScanCode;
};

// The keys Alt combines with, as runs of neighbouring keys on a PC keyboard; with
// Alt, the digit row gives the codes from 120 on.
constexpr KeyRow altKeyRows[] = {
    {"qwertyuiop[]", altQScan},      {"QWERTYUIOP{}", altQScan},         {"asdfghjkl;'`", altAScan},
    {"ASDFGHJKL:\"~", altAScan},     {"\\zxcvbnm,./", altBackslashScan}, {"|ZXCVBNM<>?", altBackslashScan},
    {"1234567890-=", altDigitsScan}, {"!@#$%^&*()_+", altDigitsScan},
};

enum class Outcome { Key, Ignored, Partial };

struct Match {
  Outcome outcome;
  std::size_t length = 0;
  Key key{};
};

Match keyMatch(std::size_t length, Key key) { return {Outcome::Key, length, key}; }

unsigned char altScanCode(char c) {
  for (const KeyRow& row : altKeyRows) {
    const std::size_t at = row.characters.find(c);
    if (at != std::string_view::npos) return static_cast<unsigned char>(row.firstScanCode + at);
  }
  return 0;
}

unsigned char controlScanCode(unsigned char c) {
  switch (c) {
    case 0: return 3;
    case 8: return backspaceScan;
    case 9: return tabScan;
    case 13: return enterScan;
    case 27: return escapeScan;
    default: return 0;
  }
}

Key plainKey(unsigned char c) {
  if (c == 127) c = 8;
  return Key{c, controlScanCode(c)};
}

// A known sequence gives its key; any other complete one is a key this console
// does not know, and is dropped.
Match finishedSequence(std::string_view bytes) {
  for (const Sequence& s : sequences) {
    if (s.bytes == bytes) return keyMatch(bytes.size(), Key{0, s.scanCode});
  }
  return {Outcome::Ignored, bytes.size()};
}

// ESC [ parameters final, or the Linux console's ESC [ [ letter.
Match matchCsi(std::string_view s) {
  if (s.size() > 2 && s[2] == '[') {
    return s.size() < 4 ? Match{Outcome::Partial} : finishedSequence(s.substr(0, 4));
  }
  for (std::size_t i = 2; i < s.size(); ++i) {
    const unsigned char c = s[i];
    if (c >= 0x40 && c <= 0x7E) return finishedSequence(s.substr(0, i + 1));
    if (c < 0x20 || c > 0x3F) return {Outcome::Ignored, i};
  }
  return {Outcome::Partial};
}

Match matchEscape(std::string_view s) {
  if (s.size() < 2) return {Outcome::Partial};
  if (s[1] == '[') return matchCsi(s);
  if (s[1] == 'O') return s.size() < 3 ? Match{Outcome::Partial} : finishedSequence(s.substr(0, 3));
  const unsigned char alt = altScanCode(s[1]);
  if (alt != 0) return keyMatch(2, Key{0, alt});
  return keyMatch(1, plainKey(27));
}

std::size_t utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// A character typed in a UTF-8 terminal becomes its code page 437 byte; one that
// code page 437 has not got is dropped. A broken sequence loses only its first
// byte, so the keys after it still count.
Match matchUtf8(std::string_view s) {
  const std::size_t length = utf8Length(s[0]);
  if (length == 1) return {Outcome::Ignored, 1};
  for (std::size_t i = 1; i < std::min(length, s.size()); ++i) {
    if (!isContinuation(s[i])) return {Outcome::Ignored, 1};
  }
  if (s.size() < length) return {Outcome::Partial};
  try {
    const std::string cp437 = toCp437(s.substr(0, length));
    return keyMatch(length, plainKey(static_cast<unsigned char>(cp437[0])));
  } catch (const std::invalid_argument&) {
    return {Outcome::Ignored, length};
  }
}

Match matchKey(std::string_view s) {
  const unsigned char first = s[0];
  if (first == esc) return matchEscape(s);
  if (first >= 0x80) return matchUtf8(s);
  return keyMatch(1, plainKey(first));
}

// Bytes whose sequence never finished: Escape alone is the Escape key, Escape and
// one more byte an Alt combination; anything longer is dropped.
std::optional<Key> timedOut(std::string_view s) {
  if (s == "\033") return plainKey(27);
  if (s.size() == 2 && s[0] == esc) return Key{0, altScanCode(s[1])};
  return std::nullopt;
}

}  // namespace

std::vector<Key> KeyDecoder::feed(std::string_view bytes) {
  pending_ += bytes;
  return decodePending();
}

std::vector<Key> KeyDecoder::expire(std::chrono::milliseconds idle) {
  if (idle < escapeTimeout || pending_.empty()) return {};
  const std::optional<Key> key = timedOut(pending_);
  pending_.clear();
  if (!key) return {};
  return {*key};
}

std::vector<Key> KeyDecoder::decodePending() {
  std::vector<Key> keys;
  std::size_t at = 0;
  while (at < pending_.size()) {
    const Match match = matchKey(std::string_view(pending_).substr(at));
    if (match.outcome == Outcome::Partial) break;
    if (match.outcome == Outcome::Key) keys.push_back(match.key);
    at += match.length;
  }
  pending_.erase(0, at);
  return keys;
}

}  // namespace jubilaire
