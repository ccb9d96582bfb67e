/*
 * Holds pcKeyOf and KeyDecoder to the same answer for the same key. Each row of the table gives a
 * key's terminal bytes and its console fields; pressed() builds a key-down record from the fields,
 * decoded() runs the bytes through a decoder, and the two Keys must be equal. The table therefore
 * names no expected Key: a row fails when the two sides disagree.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "key_decoder.h"
#include "win32_key_source.h"

namespace jubilaire {
namespace {

// A key as a terminal sends it and as a Windows console reports it.
struct SameKey {
  // Also the source of the test's name, so it must stay unique once its punctuation has become
  // underscores.
  const char* name;
  // An octal escape takes at most three digits, so "\0331" is the byte 033 followed by the
  // character 1.
  std::string_view bytes;
  WORD virtualKey;
  WORD scanCode;
  // Zero for a key that has no character, such as an arrow or a function key.
  wchar_t character;
  DWORD modifiers = 0;
};

// GoogleTest finds this by its name and signature; without it a failure would show the struct as
// raw bytes.
void PrintTo(const SameKey& key, std::ostream* os) { *os << key.name; }

// Every sequence of the decoder's key table, and the keys that are a byte or
// an Alt combination on a terminal.
const SameKey keys[] = {
    {"Up", "\033[A", VK_UP, 72, 0},
    {"Up, application mode", "\033OA", VK_UP, 72, 0},
    {"Down", "\033[B", VK_DOWN, 80, 0},
    {"Down, application mode", "\033OB", VK_DOWN, 80, 0},
    {"Right", "\033[C", VK_RIGHT, 77, 0},
    {"Right, application mode", "\033OC", VK_RIGHT, 77, 0},
    {"Left", "\033[D", VK_LEFT, 75, 0},
    {"Left, application mode", "\033OD", VK_LEFT, 75, 0},
    {"Home", "\033[H", VK_HOME, 71, 0},
    {"Home, application mode", "\033OH", VK_HOME, 71, 0},
    {"Home, VT220", "\033[1~", VK_HOME, 71, 0},
    {"Home, rxvt", "\033[7~", VK_HOME, 71, 0},
    {"End", "\033[F", VK_END, 79, 0},
    {"End, application mode", "\033OF", VK_END, 79, 0},
    {"End, VT220", "\033[4~", VK_END, 79, 0},
    {"End, rxvt", "\033[8~", VK_END, 79, 0},
    {"Insert", "\033[2~", VK_INSERT, 82, 0},
    {"Delete", "\033[3~", VK_DELETE, 83, 0},
    {"Page Up", "\033[5~", VK_PRIOR, 73, 0},
    {"Page Down", "\033[6~", VK_NEXT, 81, 0},
    {"Shift-Tab", "\033[Z", VK_TAB, 15, L'\t', SHIFT_PRESSED},
    {"F1", "\033OP", VK_F1, 59, 0},
    {"F2", "\033OQ", VK_F2, 60, 0},
    {"F3", "\033OR", VK_F3, 61, 0},
    {"F4", "\033OS", VK_F4, 62, 0},
    {"F1, VT220", "\033[11~", VK_F1, 59, 0},
    {"F2, VT220", "\033[12~", VK_F2, 60, 0},
    {"F3, VT220", "\033[13~", VK_F3, 61, 0},
    {"F4, VT220", "\033[14~", VK_F4, 62, 0},
    {"F5", "\033[15~", VK_F5, 63, 0},
    {"F6", "\033[17~", VK_F6, 64, 0},
    {"F7", "\033[18~", VK_F7, 65, 0},
    {"F8", "\033[19~", VK_F8, 66, 0},
    {"F9", "\033[20~", VK_F9, 67, 0},
    {"F10", "\033[21~", VK_F10, 68, 0},
    {"F1, Linux console", "\033[[A", VK_F1, 59, 0},
    {"F2, Linux console", "\033[[B", VK_F2, 60, 0},
    {"F3, Linux console", "\033[[C", VK_F3, 61, 0},
    {"F4, Linux console", "\033[[D", VK_F4, 62, 0},
    {"F5, Linux console", "\033[[E", VK_F5, 63, 0},
    {"Enter", "\r", VK_RETURN, 28, L'\r'},
    {"Escape", "\033", VK_ESCAPE, 1, L'\033'},
    {"Tab", "\t", VK_TAB, 15, L'\t'},
    {"Backspace", "\x7f", VK_BACK, 14, L'\b'},
    {"Alt-Q", "\033q", 'Q', 16, L'q', LEFT_ALT_PRESSED},
    {"Alt-P", "\033p", 'P', 25, L'p', LEFT_ALT_PRESSED},
    {"Alt-A", "\033a", 'A', 30, L'a', RIGHT_ALT_PRESSED},
    {"Alt-L", "\033l", 'L', 38, L'l', LEFT_ALT_PRESSED},
    {"Alt-backslash", "\033\\", VK_OEM_5, 43, L'\\', LEFT_ALT_PRESSED},
    {"Alt-M", "\033m", 'M', 50, L'm', LEFT_ALT_PRESSED},
    {"Alt-1", "\0331", '1', 2, L'1', LEFT_ALT_PRESSED},
    {"Alt-0", "\0330", '0', 11, L'0', LEFT_ALT_PRESSED},
    {"Alt-=", "\033=", VK_OEM_PLUS, 13, L'=', LEFT_ALT_PRESSED},
};

class ConsoleRecord : public testing::TestWithParam<SameKey> {};

// Bytes that may still begin a longer sequence, such as the lone \033 of Escape, need the expiry
// before they count as a key. The keys of both steps are joined, and there must be exactly one: a
// sequence that falls apart into several keys fails here.
Key decoded(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<Key> keys = decoder.feed(bytes);
  const std::vector<Key> expired = decoder.expire(escapeTimeout);
  keys.insert(keys.end(), expired.begin(), expired.end());
  EXPECT_EQ(keys.size(), 1u);
  // The expectation above does not end the function, and front() of an empty vector is undefined,
  // so a default Key stands in.
  return keys.empty() ? Key{} : keys.front();
}

KEY_EVENT_RECORD pressed(const SameKey& key) {
  KEY_EVENT_RECORD record{};
  record.bKeyDown = TRUE;
  record.wRepeatCount = 1;
  record.wVirtualKeyCode = key.virtualKey;
  record.wVirtualScanCode = key.scanCode;
  record.uChar.UnicodeChar = key.character;
  record.dwControlKeyState = key.modifiers;
  return record;
}

TEST_P(ConsoleRecord, GivesTheKeyThatTheDecoderGivesForTheTerminalsBytes) {
  const std::optional<Key> key = pcKeyOf(pressed(GetParam()));
  // Ends the test before the next line dereferences an empty optional.
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(*key, decoded(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(SameKeys, ConsoleRecord, testing::ValuesIn(keys), [](const auto& info) {
  std::string name;
  // GoogleTest allows only letters, digits and underscores in a name: "Up, application mode"
  // becomes Up__application_mode. The cast is needed because isalnum is undefined for negative
  // values.
  for (const char c : std::string_view(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// The record is the one for Up, which gives a key in the test above, so the cleared bKeyDown alone
// must account for the empty result.
TEST(ConsoleRecord, AKeyGoingUpIsNoKey) {
  KEY_EVENT_RECORD record = pressed(keys[0]);
  record.bKeyDown = FALSE;
  EXPECT_EQ(pcKeyOf(record), std::nullopt);
}

}  // namespace
}  // namespace jubilaire
