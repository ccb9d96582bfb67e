/*
 * Plays whole key scripts through runEditor and checks the screens, the beeps and the settings
 * handed to the save callback. The EditorRun fixture gathers these during run: a screen before
 * each key read, a screen at each save, and the final one. Tests then pick a screen by the index
 * of the key that answers it, so adding a key to a script shifts the indexes behind it.
 */
#include "editor_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_system.h"
#include "scripted_console.h"

namespace jubilaire {

// Lets googletest print readable settings when a comparison fails. It is found through the
// argument's namespace, so it stands outside the unnamed one.
void PrintTo(const Settings& s, std::ostream* out) {
  *out << '{' << s.ansiFile << '|' << s.asciiFile << '|' << s.ripFile << '|' << s.clearScreen << '}';
}

namespace {

const Settings defaults{"C:\\BBS\\MISC\\JUBLDT.ANS", "C:\\BBS\\MISC\\JUBLDT.ASC", "C:\\BBS\\MISC\\JUBLDT.RIP", "Y"};

// One Enter for each of the four form fields, which leaves the editor at the confirmation.
const Batch fourEnters = {enterKey, enterKey, enterKey, enterKey};

// Inside the form box: columns 3 to 78.
std::string messageLine(const Screen& screen) { return cellText(screen, 20, 3, 76); }

// One run of the editor over a key script; every screen seen at a key read is kept.
class EditorRun : public testing::Test {
 protected:
  void run(const Batch& keys) {
    ScriptedKeys script(oneByOne(keys));
    Console console(&display_, &script);
    // Called before the key is taken, so atReads_[n] shows what the user sees when pressing key n,
    // counted from 0.
    script.onRead = [&] { atReads_.push_back(console.screen()); };
    runEditor(console, [&](const Settings& s) { save(console, s); }, std::chrono::milliseconds(0));
    // Keys left over would mean that the editor ended earlier than the script expects. When
    // runEditor throws, this check and final_ are skipped.
    EXPECT_EQ(script.unread(), 0u);
    final_ = console.screen();
  }

  void save(const Console& console, const Settings& settings) {
    saved_.push_back(settings);
    savingScreen_ = console.screen();
  }

  void expectClosingScreen() const {
    EXPECT_EQ(cellText(final_, 14, 24, 33), "Thank you for choosing Jubilaire!");
    EXPECT_EQ(final_.cursorRow, 15);
  }

  RecordingDisplay display_;
  std::vector<Screen> atReads_;
  std::vector<Settings> saved_;
  Screen savingScreen_;
  Screen final_;
};

TEST_F(EditorRun, EnterInEveryFieldSavesTheDefaults) {
  run(fourEnters + typed("Y"));
  ASSERT_EQ(saved_.size(), 1u);
  EXPECT_EQ(saved_[0], defaults);
  expectClosingScreen();
  EXPECT_EQ(display_.screens.back(), final_);
}

TEST_F(EditorRun, HelpTextsPromptsAndTheAnswersLeftInTheForm) {
  // The seven reads are Enter for ANSI, Backspace and Enter for ASCII, Enter for RIP, n and Enter
  // for the clear-screen field, and Y for the confirmation. Hence index 4 is the last field's help
  // text and index 6 the confirmation.
  run(Batch{enterKey, backspaceKey, enterKey, enterKey, Key{'n', 0}, enterKey} + typed("Y"));
  ASSERT_EQ(atReads_.size(), 7u);
  // The text begins at screen column 12, because messageLine starts at column 3 and 9 characters
  // are skipped.
  EXPECT_EQ(messageLine(atReads_[0]).substr(9, 57), "Enter name/path for the ANSI file. Blank = Not available.");
  EXPECT_EQ(atReads_[0].at(20, 12).attribute, 0x1B);
  EXPECT_EQ(messageLine(atReads_[4]).substr(1, 71),
            "Should the screen be cleared before displaying the ANSI/ASCII/RIP file?");
  EXPECT_EQ(messageLine(atReads_[6]), std::string(25, ' ') + "Is everything correct ? " + std::string(27, ' '));
  EXPECT_EQ(atReads_[6].at(20, 28).attribute, 0x1A);
  EXPECT_EQ(atReads_[6].cursorColumn, 52);
  EXPECT_EQ(cellText(atReads_[6], 13, 40, 22), defaults.ansiFile);
  EXPECT_EQ(atReads_[6].at(13, 40).attribute, 0x17);
  // Backspace took the last of the 22 characters, so 21 remain and a blank fills the freed cell.
  EXPECT_EQ(cellText(atReads_[6], 14, 40, 22), defaults.asciiFile.substr(0, 21) + " ");
  EXPECT_EQ(cellText(atReads_[6], 16, 40, 1), "n");
  EXPECT_EQ(saved_.at(0).clearScreen, "n");
}

TEST_F(EditorRun, TheEchoIsShownAndSavingBlinksWhileTheFileIsWritten) {
  run(fourEnters + typed("y"));
  bool echoed = false;
  // The echo is soon replaced by the saving message, so every presented screen is searched for it.
  for (const Screen& s : display_.screens) echoed |= cellText(s, 20, 52, 3) == "Yes" && s.at(20, 52).attribute == 0x1F;
  EXPECT_TRUE(echoed);
  EXPECT_EQ(messageLine(savingScreen_), std::string(33, ' ') + "Saving..." + std::string(34, ' '));
  // 0x9F is the blink bit 0x80 on top of 0x1F, white on blue.
  EXPECT_EQ(savingScreen_.at(20, 36).attribute, 0x9F);
  EXPECT_EQ(display_.screens.at(display_.screens.size() - 2), savingScreen_);
}

TEST_F(EditorRun, ConfirmationAndQuestionIgnoreOtherKeysAndTakeLowerCase) {
  // Up to Key{0, 21} the keys behind the four Enters meet the confirmation, which ignores them
  // until n. The next Enter and y meet the question, which waits for q.
  run(fourEnters + Batch{enterKey, Key{'q', 0}, escapeKey, Key{0, 21}, Key{'n', 0}, enterKey, Key{'y', 0}} + typed("q"));
  EXPECT_TRUE(saved_.empty());
  EXPECT_EQ(display_.beeps, 0);
  const Screen& question = atReads_.back();
  EXPECT_EQ(messageLine(question), std::string(30, ' ') + "Q)uit or R)estart ? " + std::string(26, ' '));
  EXPECT_EQ(question.at(20, 33).attribute, 0x1F);
  EXPECT_EQ(question.at(20, 34).attribute, 0x1A);
  EXPECT_EQ(question.at(20, 42).attribute, 0x1F);
  EXPECT_EQ(question.cursorColumn, 52);
  expectClosingScreen();
}

TEST_F(EditorRun, RestartOffersTheDefaultsAgainAndKeepsEarlierAnswersOnScreen) {
  const Batch firstPass = Batch{Key{'X', 0}, enterKey, Key{'Z', 0}, enterKey, enterKey, enterKey};
  run(firstPass + typed("Nr") + Batch{Key{'A', 0}} + fourEnters + typed("Y"));
  ASSERT_EQ(saved_.size(), 1u);
  Settings expected = defaults;
  expected.ansiFile += "A";
  EXPECT_EQ(saved_[0], expected);
  // The first pass takes 6 keys and "Nr" two more, so index 8 is the first read of the second
  // pass. There the first field is back to its default, while the second still shows the Z typed
  // earlier; its default returns when the field is edited again, so the Z is not saved.
  const Screen& secondPassStart = atReads_.at(firstPass.size() + 2);
  EXPECT_EQ(cellText(secondPassStart, 13, 40, 23), defaults.ansiFile + " ");
  EXPECT_EQ(cellText(secondPassStart, 14, 40, 23), defaults.asciiFile + "Z");
  EXPECT_EQ(secondPassStart.cursorColumn, 62);
}

TEST_F(EditorRun, EscapeKeepsTheFieldAndGoesOn) {
  // Four Backspaces remove ".ANS". Escape, Tab and Shift-Tab then each finish one field just as
  // Enter does, and none of them restores the old text.
  run(Batch{backspaceKey, backspaceKey, backspaceKey, backspaceKey, escapeKey, escapeKey, tabKey, shiftTabKey} +
      typed("Y"));
  Settings expected = defaults;
  expected.ansiFile = "C:\\BBS\\MISC\\JUBLDT";
  EXPECT_EQ(saved_.at(0), expected);
}

TEST_F(EditorRun, AFieldClearedToBlanksIsSavedEmpty) {
  // Home and 22 Deletes remove the 22 characters of the default path.
  run(Batch{homeKey} + Batch(22, deleteKey) + Batch{enterKey, enterKey, enterKey, enterKey} + typed("Y"));
  EXPECT_EQ(saved_.at(0).ansiFile, "");
  EXPECT_EQ(saved_.at(0).asciiFile, defaults.asciiFile);
}

TEST(EditorRunFailure, AFailedSaveEndsTheRunBeforeTheClosingScreen) {
  ScriptedKeys script(oneByOne(fourEnters + typed("Y")));
  Console console(nullptr, &script);
  const auto refuse = [](const Settings&) { throw FileError("JUBLDT.DAT: Read-only file system"); };
  EXPECT_THROW(runEditor(console, refuse, std::chrono::milliseconds(0)), FileError);
  // The saving message, which starts at column 36, must be gone when the exception leaves the
  // editor, with the form still on screen.
  EXPECT_EQ(cellText(console.screen(), 20, 36, 9), std::string(9, ' '));
  EXPECT_EQ(cellText(console.screen(), 11, 13, 13), "Configuration");
}

TEST_F(EditorRun, EndOfTheKeysStopsTheRunWithoutSaving) {
  // The fifth read, at the confirmation, finds no batch left and throws.
  EXPECT_THROW(run(fourEnters), std::runtime_error);
  EXPECT_TRUE(saved_.empty());
}

}  // namespace
}  // namespace jubilaire
