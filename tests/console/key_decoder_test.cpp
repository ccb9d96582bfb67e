/*
 * Feeds terminal byte sequences to a fresh KeyDecoder and compares the keys that come out with the
 * character and scan code pairs of a PC keyboard. Two parameterised suites pass complete input in
 * one feed and then require that partial() is false, so no byte may stay held back. The remaining
 * tests cut a sequence into pieces or leave it unfinished, and settle it with expire(). That call
 * takes the elapsed time as an argument, so no test here has to sleep.
 */
#include "key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jubilaire {
namespace {

// A key without a character has 0 in its place and is told apart by its scan code alone. A NUL
// byte, for example, is expected as extended(3), which is Key{0, 3}.
Key extended(unsigned char scanCode) { return Key{0, scanCode}; }

struct Case {
  std::string name;
  // An owning string with its own length, because input may contain a NUL. ControlCharactersAndNul
  // passes the length 3 explicitly, since a conversion from the bare literal would stop after two
  // bytes.
  std::string bytes;
  std::vector<Key> keys;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DecodesWholeInput : public testing::TestWithParam<Case> {};

TEST_P(DecodesWholeInput, ToPcKeys) {
  KeyDecoder decoder;
  // PrintToString escapes control bytes, so a failure message shows the sequence instead of
  // sending it to the terminal that displays the log.
  EXPECT_EQ(decoder.feed(GetParam().bytes), GetParam().keys) << testing::PrintToString(GetParam().bytes);
  // Holds for a doubled escape too: in "\033\033[A" the second escape settles the first as a key
  // of its own, without any timeout, and "[A" then completes Up.
  EXPECT_FALSE(decoder.partial());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    KeyDecoder, DecodesWholeInput,
    testing::Values(
        Case{"PrintableCharacters", "aZ~", {Key{'a', 0}, Key{'Z', 0}, Key{'~', 0}}},
        Case{"EnterAndTab", "\r\t", {Key{13, enterScan}, Key{9, tabScan}}},
        Case{"DeleteAndBackspaceBothBackspace", "\x7f\b", {Key{8, backspaceScan}, Key{8, backspaceScan}}},
        Case{"ControlCharactersAndNul", std::string("\x01\x03\0", 3), {Key{1, 0}, Key{3, 0}, extended(3)}},
        Case{"CursorKeys", "\033[A\033[B\033[C\033[D",
             {extended(upScan), extended(downScan), extended(rightScan), extended(leftScan)}},
        Case{"ApplicationCursorKeys", "\033OA\033OD", {extended(upScan), extended(leftScan)}},
        Case{"EveryHome", "\033[H\033[1~\033OH\033[7~",
             {extended(homeScan), extended(homeScan), extended(homeScan), extended(homeScan)}},
        Case{"EveryEnd", "\033[F\033[4~\033OF\033[8~",
             {extended(endScan), extended(endScan), extended(endScan), extended(endScan)}},
        Case{"EditingKeypad", "\033[2~\033[3~\033[5~\033[6~",
             {extended(insertScan), extended(deleteScan), extended(pageUpScan), extended(pageDownScan)}},
        Case{"ShiftTab", "\033[Z", {extended(tabScan)}},
        Case{"FunctionKeysOfEachTerminal", "\033OP\033OS\033[11~\033[15~\033[21~\033[[E",
             {extended(f1Scan), extended(f4Scan), extended(f1Scan), extended(f5Scan), extended(f10Scan),
              extended(f5Scan)}},
        Case{"AltCombinations", "\033x\033Q\033" "1\033=",
             {extended(45), extended(altQScan), extended(altDigitsScan), extended(131)}},
        Case{"UnknownSequencesAreDropped", "\033[1;5Cx\033[200~", {Key{'x', 0}}},
        Case{"EscapeBeforeASequence", "\033\033[A", {Key{27, escapeScan}, extended(upScan)}},
        Case{"EscapeBeforeEnter", "\033\r", {Key{27, escapeScan}, Key{13, enterScan}}},
        Case{"Utf8BecomesCodePage437", "\xc3\xa9\xe2\x96\x88", {Key{130, 0}, Key{219, 0}}},
        Case{"CharactersCodePage437LacksAreDropped", "\xe2\x82\xac!", {Key{'!', 0}}},
        Case{"BrokenUtf8LosesOnlyItsLeadByte", "\xe9\r\xe2\x96" "a\x82" "b",
             {Key{13, enterScan}, Key{'a', 0}, Key{'b', 0}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });
// clang-format on

struct KeySequence {
  const char* name;
  std::string_view bytes;
  // The table gives plain numbers, so its expectations do not depend on the named scan code
  // constants that the suite above uses.
  unsigned char scanCode;  // as a PC keyboard gives it
};

void PrintTo(const KeySequence& key, std::ostream* os) { *os << key.name; }

// Every sequence of the key table, each on its own.
const KeySequence keySequences[] = {
    // Cursor keys.
    {"Up", "\033[A", 72},
    {"UpApplication", "\033OA", 72},
    {"Down", "\033[B", 80},
    {"DownApplication", "\033OB", 80},
    {"Right", "\033[C", 77},
    {"RightApplication", "\033OC", 77},
    {"Left", "\033[D", 75},
    {"LeftApplication", "\033OD", 75},
    // Home and End.
    {"HomeXterm", "\033[H", 71},
    {"HomeApplication", "\033OH", 71},
    {"HomeVt220", "\033[1~", 71},
    {"HomeRxvt", "\033[7~", 71},
    {"EndXterm", "\033[F", 79},
    {"EndApplication", "\033OF", 79},
    {"EndVt220", "\033[4~", 79},
    {"EndRxvt", "\033[8~", 79},
    // The editing keypad and Shift-Tab.
    {"Insert", "\033[2~", 82},
    {"Delete", "\033[3~", 83},
    {"PageUp", "\033[5~", 73},
    {"PageDown", "\033[6~", 81},
    {"ShiftTab", "\033[Z", 15},
    // Function keys.
    {"F1Xterm", "\033OP", 59},
    {"F2Xterm", "\033OQ", 60},
    {"F3Xterm", "\033OR", 61},
    {"F4Xterm", "\033OS", 62},
    {"F1Vt220", "\033[11~", 59},
    {"F2Vt220", "\033[12~", 60},
    {"F3Vt220", "\033[13~", 61},
    {"F4Vt220", "\033[14~", 62},
    {"F5Vt220", "\033[15~", 63},
    {"F6Vt220", "\033[17~", 64},
    {"F7Vt220", "\033[18~", 65},
    {"F8Vt220", "\033[19~", 66},
    {"F9Vt220", "\033[20~", 67},
    {"F10Vt220", "\033[21~", 68},
    {"F1LinuxConsole", "\033[[A", 59},
    {"F2LinuxConsole", "\033[[B", 60},
    {"F3LinuxConsole", "\033[[C", 61},
    {"F4LinuxConsole", "\033[[D", 62},
    {"F5LinuxConsole", "\033[[E", 63},
};

class DecodesEveryKeySequence : public testing::TestWithParam<KeySequence> {};

TEST_P(DecodesEveryKeySequence, ToItsExtendedKey) {
  KeyDecoder decoder;
  // Expects exactly one key. For "\033[A" that is Key{0, 72}, and not an Escape followed by the
  // characters '[' and 'A'.
  EXPECT_EQ(decoder.feed(GetParam().bytes), std::vector<Key>{extended(GetParam().scanCode)});
  EXPECT_FALSE(decoder.partial());
}

// GoogleTest needs names that are unique and free of spaces and punctuation, which is why the
// table writes "F1Vt220" and "F1Xterm" for two sequences of one key.
INSTANTIATE_TEST_SUITE_P(KeyDecoder, DecodesEveryKeySequence, testing::ValuesIn(keySequences),
                         [](const testing::TestParamInfo<KeySequence>& info) { return std::string(info.param.name); });

// The four bytes of Delete arrive one at a time, as separate reads may deliver them. The decoder
// has to keep its state between calls and give the key, scan code 83, only at the final '~'.
TEST(KeyDecoder, HoldsAnEscapeUntilTheSequenceCompletes) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.feed("\033").empty());
  EXPECT_TRUE(decoder.partial());
  EXPECT_TRUE(decoder.feed("[").empty());
  EXPECT_TRUE(decoder.feed("3").empty());
  EXPECT_EQ(decoder.feed("~"), std::vector<Key>{extended(83)});
  EXPECT_FALSE(decoder.partial());
}

TEST(KeyDecoder, LoneEscapeOnlyAfterTheTimeout) {
  KeyDecoder decoder;
  decoder.feed("\033");
  // One millisecond short of the limit gives nothing and must also leave the escape held. The
  // limit itself is inclusive: exactly escapeTimeout releases the key.
  EXPECT_TRUE(decoder.expire(escapeTimeout - std::chrono::milliseconds(1)).empty());
  EXPECT_TRUE(decoder.partial());
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // inside the braces.
  EXPECT_EQ(decoder.expire(escapeTimeout), (std::vector<Key>{Key{27, escapeScan}}));
  EXPECT_FALSE(decoder.partial());
}

TEST(KeyDecoder, UnfinishedSequencesAfterTheTimeout) {
  KeyDecoder decoder;
  decoder.feed("\033[");
  // "\033[" is the start of a cursor key sequence but also what Alt-[ sends. Once nothing more
  // follows it counts as the Alt combination, with the scan code 26 of the [ key.
  EXPECT_EQ(decoder.expire(escapeTimeout), std::vector<Key>{extended(26)});
  decoder.feed("\033[1;");
  // With "1;" after the bracket the bytes are no Alt combination either, so they are dropped
  // without a key and the decoder is empty again.
  EXPECT_TRUE(decoder.expire(escapeTimeout).empty());
  EXPECT_FALSE(decoder.partial());
  decoder.feed("\xe2\x96");
  EXPECT_TRUE(decoder.partial());
  EXPECT_TRUE(decoder.expire(escapeTimeout).empty());
  // The two held bytes of an unfinished UTF-8 character expire without a key, and the next byte is
  // decoded from a fresh start.
  EXPECT_EQ(decoder.feed("a"), (std::vector<Key>{Key{'a', 0}}));
}

}  // namespace
}  // namespace jubilaire
