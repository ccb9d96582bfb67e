/*
 * Checks pcKeyOf, which turns a Windows console key event into the character and scan code pair of
 * a PC keyboard, or into nothing. A table covers the single keys, and a second test feeds terminal
 * sequences to KeyDecoder and expects the same pairs. A program can thus handle keys alike,
 * whichever of the two delivers them.
 */
#include "console_key_map.h"

#include <gtest/gtest.h>

#include <optional>

#include "key_decoder.h"

namespace jubilaire {
namespace {

struct Case {
  const char* name;
  // The three flags behind the character are Shift, Ctrl and Alt in that order, and those left out
  // are false.
  ConsoleKeyEvent event;
  // Empty when the event gives no key, as for Shift alone or a letter that code page 437 lacks.
  std::optional<Key> key;
};

// Virtual key, scan code and character as a Windows console reports them.
const Case cases[] = {
    {"letter", {0x41, 30, U'a'}, Key{'a', 30}},
    {"capital", {0x41, 30, U'A', true}, Key{'A', 30}},
    {"digit", {0x31, 2, U'1'}, Key{'1', 2}},
    {"Enter", {0x0D, 28, U'\r'}, Key{13, 28}},
    {"Escape", {0x1B, 1, U'\033'}, Key{27, 1}},
    {"Backspace", {0x08, 14, U'\b'}, Key{8, 14}},
    {"Ctrl-Backspace", {0x08, 14, U'\x7f', false, true}, Key{8, 14}},
    {"Tab", {0x09, 15, U'\t'}, Key{9, 15}},
    {"Shift-Tab", {0x09, 15, U'\t', true}, Key{0, 15}},
    {"Ctrl-C", {0x43, 46, U'\x03', false, true}, Key{3, 46}},
    {"Up", {0x26, 72, 0}, Key{0, 72}},
    {"Shift-Down", {0x28, 80, 0, true}, Key{0, 80}},
    {"Left", {0x25, 75, 0}, Key{0, 75}},
    {"Right", {0x27, 77, 0}, Key{0, 77}},
    {"Home", {0x24, 71, 0}, Key{0, 71}},
    {"End", {0x23, 79, 0}, Key{0, 79}},
    {"Page Up", {0x21, 73, 0}, Key{0, 73}},
    {"Page Down", {0x22, 81, 0}, Key{0, 81}},
    {"Insert", {0x2D, 82, 0}, Key{0, 82}},
    {"Delete", {0x2E, 83, 0}, Key{0, 83}},
    {"F1", {0x70, 59, 0}, Key{0, 59}},
    {"F2", {0x71, 60, 0}, Key{0, 60}},
    {"F3", {0x72, 61, 0}, Key{0, 61}},
    {"F4", {0x73, 62, 0}, Key{0, 62}},
    {"F5", {0x74, 63, 0}, Key{0, 63}},
    {"F6", {0x75, 64, 0}, Key{0, 64}},
    {"F7", {0x76, 65, 0}, Key{0, 65}},
    {"F8", {0x77, 66, 0}, Key{0, 66}},
    {"F9", {0x78, 67, 0}, Key{0, 67}},
    {"F10", {0x79, 68, 0}, Key{0, 68}},
    {"Alt-X", {0x58, 45, U'x', false, false, true}, Key{0, 45}},
    {"Alt-1", {0x31, 2, U'1', false, false, true}, Key{0, 120}},
    {"Alt-=", {0xBB, 13, U'=', false, false, true}, Key{0, 131}},
    {"AltGr types its character", {0x51, 16, U'@', false, true, true}, Key{'@', 16}},
    {"a code page 437 letter", {0xDE, 40, U'é'}, Key{0x82, 40}},
    {"Ctrl-Up has no code", {0x26, 72, 0, false, true}, std::nullopt},
    {"Shift alone", {0x10, 42, 0, true}, std::nullopt},
    {"F11 has no code", {0x7A, 87, 0}, std::nullopt},
    {"a letter code page 437 has not got", {0x41, 30, U'Ā'}, std::nullopt},
};

// Alt sets the character to 0 and mostly keeps the scan code, so Alt-X is {0, 45}, but the number
// row moves up: Alt-1 turns scan code 2 into 120. Ctrl and Alt together count as AltGr and keep
// the typed character.
TEST(ConsoleKeyMap, GivesThePcKeyOfEachConsoleKey) {
  for (const Case& c : cases) EXPECT_EQ(pcKeyOf(c.event), c.key) << c.name;
}

// The console and a terminal give the same codes for the keys the programs use.
TEST(ConsoleKeyMap, AgreesWithTheKeyDecoderOnExtendedAndAltKeys) {
  const struct {
    ConsoleKeyEvent event;
    const char* sequence;
  } pairs[] = {
      {{0x26, 72, 0}, "\033[A"},
      {{0x2E, 83, 0}, "\033[3~"},
      {{0x09, 15, U'\t', true}, "\033[Z"},
      {{0x70, 59, 0}, "\033OP"},
      {{0x51, 16, U'q', false, false, true}, "\033q"},
      {{0x30, 11, U'0', false, false, true},
       "\033"
       "0"},
  };
  for (const auto& [event, sequence] : pairs) {
    // A new decoder for each pair keeps an unfinished sequence from reaching the next one.
    KeyDecoder decoder;
    // at(0) throws if the decoder yields no key. The message skips the escape character, which
    // would upset the terminal it is printed on.
    EXPECT_EQ(std::optional(decoder.feed(sequence).at(0)), pcKeyOf(event)) << sequence + 1;
  }
}

}  // namespace
}  // namespace jubilaire
