/*
 * Drives FieldEditor::edit with scripted keys and checks the text, the exit key, the beeps and the
 * cursor it leaves. Most behaviour sits in the editCases table, which a single parameterized test
 * runs case by case. The separate tests below it cover what the table has no column for: colours,
 * keys typed ahead and cursor shapes.
 */
#include "field_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_console.h"

namespace jubilaire {
namespace {

struct EditCase {
  std::string name;
  int column = 40;
  // Lengths outside 1 to 80 are brought into range: 0 edits one cell and 100 edits 80.
  int length = 39;
  // The cursor starts behind this text, so a 22-character path at column 40 puts it in column 62.
  // A text that fills the field puts it on the last cell, and a longer one is cut first.
  std::string defaultText;
  // Lists the accepted characters, with upper and lower case told apart; when empty, every
  // printable character is accepted. Others beep and change nothing.
  std::string allowed;
  // The grouping matters. A refused key also discards the keys waiting behind it: in {leftKey, Q,
  // R} on the first cell, Left beeps and both letters are lost. Behind an accepted key they stay,
  // so {Q, R, Enter} gives "QR".
  std::vector<Batch> keys;
  // Blanks at the end of the field are cut, while leading and inner ones stay: End and C in a
  // five-cell "AB" give "AB  C".
  std::string result;
  // 13 for Enter, 9 for Tab, 27 for Escape and 15 for Shift-Tab, but 0 whenever the result is
  // empty, whichever key ended the edit.
  int exitKey;
  int bells = 0;
  int cursorColumn = 0;  // after the exit; 0 when not checked
};

// Keeps failure messages to the case name instead of a dump of the whole struct.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

const std::string ans = "C:\\BBS\\MISC\\JUBLDT.ANS";

// The cases keep their hand layout.
// clang-format off
const EditCase editCases[] = {
    {"LengthZeroIsOneCell", 40, 0, "AB", "", oneByOne({enterKey}), "A", 13, 0, 40},
    {"LengthAbove80Is80Cells", 1, 100, std::string(90, 'x'), "", oneByOne({enterKey}), std::string(80, 'x'), 13, 0,
     80},
    {"EmptyDefaultAndEnterIsEmpty", 40, 39, "", "", oneByOne({enterKey}), "", 0, 0, 40},
    {"DefaultPathStartsBehindItsText", 40, 39, ans, "", oneByOne({enterKey}), ans, 13, 0, 62},
    {"LongDefaultIsCutToTheField", 40, 5, "ABCDEFG", "", oneByOne({enterKey}), "ABCDE", 13, 0, 44},
    {"InsertIntoAFullFieldDropsTheLast", 40, 5, "ABCDE", "", oneByOne({homeKey, Key{'X', 0}, enterKey}), "XABCD",
     13},
    {"InnerBlanksStay", 40, 5, "AB", "", oneByOne({endKey, Key{'C', 0}, enterKey}), "AB  C", 13, 0, 44},
    {"OvertypeReplaces", 40, 5, "ABC", "", oneByOne({homeKey, insertKey, Key{'X', 0}, enterKey}), "XBC", 13, 0, 41},
    {"TypingOnTheLastCellReplacesIt", 40, 3, "ABC", "", oneByOne({Key{'Z', 0}, enterKey}), "ABZ", 13, 0, 42},
    {"BackspaceDeletesLeft", 40, 5, "ABC", "", oneByOne({backspaceKey, leftKey, backspaceKey, enterKey}), "B", 13, 0,
     40},
    {"DeleteOnTheLastCellBlanksIt", 40, 5, "ABCDE", "", oneByOne({deleteKey, enterKey}), "ABCD", 13, 0, 44},
    {"DeleteCloses", 40, 5, "ABCDE", "", oneByOne({homeKey, rightKey, deleteKey, deleteKey, enterKey}), "ADE", 13},
    {"DeleteNeverBeeps", 40, 3, "", "", oneByOne({deleteKey, deleteKey, Key{'a', 0}, enterKey}), "a", 13},
    {"BackspaceOnTheFirstCellBeeps", 40, 5, "", "", oneByOne({backspaceKey, enterKey}), "", 0, 1},
    {"LeftOnTheFirstCellBeeps", 40, 5, "AB", "", oneByOne({homeKey, leftKey, enterKey}), "AB", 13, 1, 40},
    {"RightOnTheLastCellBeeps", 40, 2, "AB", "", oneByOne({rightKey, enterKey}), "AB", 13, 1, 41},
    {"KeysWaitingBehindARefusedOneAreLost", 40, 5, "AB", "",
     {{homeKey}, {leftKey, Key{'Q', 0}, Key{'R', 0}}, {enterKey}}, "AB", 13, 1, 40},
    {"KeysWaitingBehindAnAcceptedOneStay", 40, 5, "", "", {{Key{'Q', 0}, Key{'R', 0}, enterKey}}, "QR", 13},
    {"SilentlyIgnoredKeys", 40, 5, "AB", "",
     oneByOne({upKey, downKey, f1Key, Key{0, pageUpScan}, Key{0, altAScan}, Key{1, 0}, Key{10, 0}, enterKey}), "AB",
     13, 0, 42},
    {"RefusedCharacterBeeps", 40, 1, "Y", "YNyn", oneByOne({Key{'x', 0}, Key{'y', 0}, enterKey}), "y", 13, 1},
    {"CaseIsKept", 40, 39, "", "YNyn", oneByOne({Key{'n', 0}, Key{'N', 0}, Key{' ', 0}, enterKey}), "nN", 13, 1},
    {"EmptyAllowedTakesEveryCharacter", 40, 3, "", "", oneByOne({Key{200, 0}, Key{' ', 0}, Key{'~', 0}, enterKey}),
     "\xC8 ~", 13},
    {"LeadingBlanksStay", 40, 5, "", " A", oneByOne({Key{' ', 0}, Key{'A', 0}, tabKey}), " A", 9},
    {"EscapeKeepsTheEditedText", 40, 5, "AB", "", oneByOne({Key{'C', 0}, escapeKey}), "ABC", 27},
    {"ShiftTabGives15", 40, 5, "AB", "", oneByOne({shiftTabKey}), "AB", 15},
    {"ControlCodesCountAsExitKeys", 40, 5, "AB", "", oneByOne({Key{9, 0}}), "AB", 9},
    {"EmptyResultGivesExitKey0", 40, 5, "AB", "", oneByOne({backspaceKey, backspaceKey, tabKey}), "", 0},
};
// clang-format on

class EditsAField : public testing::TestWithParam<EditCase> {};

TEST_P(EditsAField, ReturnsTheTextExitKeyAndBells) {
  const EditCase& c = GetParam();
  RecordingDisplay display;
  ScriptedKeys keys(c.keys);
  Console console(&display, &keys);
  // No case expects -1, so a call that leaves the exit key unset fails.
  std::int16_t exitKey = -1;
  const std::string result =
      FieldEditor(console).edit(5, static_cast<std::int16_t>(c.column), static_cast<std::int16_t>(c.length), 31,
                                c.defaultText, c.allowed, exitKey);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(exitKey, c.exitKey);
  EXPECT_EQ(display.beeps, c.bells);
  // Discarded keys count as read, so this also holds for the case that loses its waiting keys.
  EXPECT_EQ(keys.unread(), 0u);
  if (c.cursorColumn != 0) {
    EXPECT_EQ(console.screen().cursorColumn, c.cursorColumn);
  }
  EXPECT_EQ(console.screen().cursorRow, 5);
}

// The case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(FieldEditor, EditsAField, testing::ValuesIn(editCases),
                         [](const auto& info) { return info.param.name; });

TEST(FieldEditor, PaintsTheFieldOnceAndChangesOnlyCharactersAfterwards) {
  RecordingDisplay display;
  ScriptedKeys keys(oneByOne({homeKey, Key{'X', 0}, enterKey}));
  Console console(&display, &keys);
  console.setColor(14, 2);
  console.locate(5, 40);
  // Fills columns 40 to 80 with marks. The field covers 40 to 78, so the mark in column 79 shows
  // that painting stops at its end.
  console.writeCells('#', 0x42, 41);
  std::int16_t exitKey = 0;
  // Only the low byte of 0x11F reaches the cells, which become 0x1F.
  FieldEditor(console).edit(5, 40, 39, 0x11F, "AB", "", exitKey);
  const Screen& screen = console.screen();
  EXPECT_EQ(cellText(screen, 5, 40, 39), "XAB" + std::string(36, ' '));
  for (int column = 40; column <= 78; ++column) EXPECT_EQ(screen.at(5, column).attribute, 0x1F) << column;
  EXPECT_EQ(screen.at(5, 79), (Cell{'#', 0x42}));
  // The colours set before the call, 14 on 2, are current again after it.
  EXPECT_EQ(console.attribute(), 0x2E);
}

TEST(FieldEditor, AttributeZeroPaintsLightGreyOnBlack) {
  ScriptedKeys keys(oneByOne({enterKey}));
  Console console(nullptr, &keys);
  console.setColor(15, 1);
  console.clear();
  std::int16_t exitKey = 0;
  FieldEditor(console).edit(3, 10, 4, 0, "", "", exitKey);
  EXPECT_EQ(console.screen().at(3, 13), (Cell{' ', 0x07}));
  // The four cells end at column 13, so column 14 keeps the colours of the cleared screen.
  EXPECT_EQ(console.screen().at(3, 14), (Cell{' ', 0x1F}));
}

TEST(FieldEditor, KeysTypedBeforeTheCallAreDiscarded) {
  // "junk" is already waiting when edit begins, whereas B and Enter are only pressed once the
  // editor waits for a key.
  ScriptedKeys keys(oneByOne({Key{'B', 0}, enterKey}), typed("junk"));
  Console console(nullptr, &keys);
  std::int16_t exitKey = 0;
  EXPECT_EQ(FieldEditor(console).edit(3, 10, 4, 31, "A", "", exitKey), "AB");
}

TEST(FieldEditor, BlockCursorInInsertUnderlineInOvertypeAndTheShapeFoundAtEntryAfterwards) {
  RecordingDisplay display;
  ScriptedKeys keys(oneByOne({insertKey, Key{'a', 0}, insertKey, enterKey}));
  Console console(&display, &keys);
  const CursorShape entry{2, 7};
  console.setCursorShape(entry);
  std::int16_t exitKey = 0;
  FieldEditor(console).edit(3, 10, 4, 31, "", "", exitKey);
  // One screen is presented for each of the four key reads. The first shows insert mode, the next
  // two follow the first Insert key and the letter, and the last follows the second Insert.
  ASSERT_EQ(display.screens.size(), 4u);
  const std::vector<CursorShape> expected = {{0, 7}, {6, 7}, {6, 7}, {0, 7}};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(display.screens[i].cursorShape, expected[i]) << i;
  EXPECT_EQ(console.cursorShape(), entry);
}

// NO_COLOR sets the monochrome mode, whose cursor cell has 13 scan lines.
TEST(FieldEditor, OnAMonochromeDisplayTheCursorShapesAreItsOwn) {
  RecordingDisplay display;
  ScriptedKeys keys(oneByOne({insertKey, enterKey}));
  Console console(&display, &keys);
  console.setVideoMode(monochromeVideoMode);
  std::int16_t exitKey = 0;
  FieldEditor(console).edit(3, 10, 4, 31, "", "", exitKey);
  // Stops the test here if there are fewer screens, since the lines below index them directly.
  ASSERT_GE(display.screens.size(), 2u);
  EXPECT_EQ(display.screens[0].cursorShape, (CursorShape{0, 12}));
  EXPECT_EQ(display.screens[1].cursorShape, (CursorShape{11, 12}));
}

}  // namespace
}  // namespace jubilaire
