/*
 * Checks byte for byte the ASCII, ANSI and RIP files written for a holiday or for a day without
 * one. The tests vary the clear-screen answer, the configured paths and the text, then read the
 * files back from a scratch directory. They also fix the order of writing, ASCII before ANSI
 * before RIP, which decides what is left when one write fails or several formats share a path.
 */
#include "bulletin_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "file_system.h"
#include "scratch_files.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

// The parts are the ASCII lines, the ANSI lines, the RIP lines and the ANSI lines used under the
// clearing prologue. The two ANSI parts are alike here, so these tests do not depend on which was
// taken.
const HolidayBulletin fixture = {
    {"  ascii \xdb one", "ascii two"},
    {"\033[1;31mansi\033[0m"},
    {"!|c0F|@0101rip\\", " rest|#|#|#"},
    {"\033[1;31mansi\033[0m"},
};

Settings allThree(const char* clearScreen) { return {"Day.Ans", "Day.Asc", "Day.Rip", clearScreen}; }

// The lengths leave out the CR LF that the writer adds: the prologue of 12 takes 14 bytes in a
// file.
TEST(BulletinConstants, HaveTheirLengths) {
  EXPECT_EQ(ansiClearPrologue.size(), 12u);
  EXPECT_EQ(ripResetLine.size(), 26u);
  EXPECT_EQ(ripResetLine[3], '\033');
  EXPECT_EQ(ripFrameLine.size(), 41u);
  EXPECT_EQ(noHolidayText.size(), 31u);
}

TEST(WriteNoHolidayBulletins, WritesTheDateInEachFormat) {
  const FixedClock clock("03-14-2007", "12:00:00");
  const std::string ascii = "There is no holiday for today, 03-14-2007.\r\n";
  const std::string ansi = "\033[0;36mThere is no holiday for today, 03-14-2007.\r\n";
  const std::string rip = "!|=00000001|c03|Y02000600|@0127There is no holiday for today, 03-14-2007.|#|#|#\r\n";
  const std::string prologue = "\033[40m\033[2J\033[H\r\n";
  // An octal escape takes at most three digits, so this is an escape character followed by 0000.
  const std::string reset = "!|1\0330000$SBAROFF$|1K|*|W00\r\n";
  for (const char* clearScreen : {"Y", "y", "N", "n", "", "Yes"}) {
    ScratchFiles scratch;
    writeNoHolidayBulletins(scratch.files(), allThree(clearScreen), clock);
    // Only a lone Y or y clears the screen; "Yes" and an empty answer count as no.
    const bool clears = clearScreen == std::string("Y") || clearScreen == std::string("y");
    EXPECT_EQ(contentsOf(scratch / "Day.Asc"), ascii) << clearScreen;
    EXPECT_EQ(contentsOf(scratch / "Day.Ans"), clears ? prologue + ansi : ansi) << clearScreen;
    EXPECT_EQ(contentsOf(scratch / "Day.Rip"), clears ? reset + rip : rip) << clearScreen;
    // The text of 31 characters, the date of 10, a full stop and CR LF make 44. The colour code
    // adds 7 for ANSI, giving 51, and the prologue with its line end 14 more, giving 65.
    EXPECT_EQ(fs::file_size(scratch / "Day.Asc"), 44u);
    EXPECT_EQ(fs::file_size(scratch / "Day.Ans"), clears ? 65u : 51u);
    EXPECT_EQ(fs::file_size(scratch / "Day.Rip"), clears ? 109u : 81u);
  }
}

// A pack holiday's name reaches the countdown: in RIP as text, not commands.
TEST(WriteNoHolidayBulletins, TheCountdownIsRipTextWhateverTheNameHolds) {
  const FixedClock clock("03-14-2007", "12:00:00");
  ScratchFiles scratch;
  writeNoHolidayBulletins(scratch.files(), allThree("N"), clock, "3 days until A|*B\\C!");
  EXPECT_EQ(contentsOf(scratch / "Day.Asc"), "There is no holiday for today, 03-14-2007.\r\n3 days until A|*B\\C!\r\n");
  // In RIP a bar starts a command, so the name's bar, backslash and exclamation mark each get a
  // backslash while the star stays as it is. The closing |#|#|# moves to the end of the countdown,
  // now the last line.
  EXPECT_EQ(contentsOf(scratch / "Day.Rip"),
            "!|=00000001|c03|Y02000600|@0127There is no holiday for today, 03-14-2007.\r\n"
            "!|@01313 days until A\\|*B\\\\C\\!|#|#|#\r\n");
}

TEST(WriteHolidayBulletins, WritesEachConfiguredFormatWithItsFirstLine) {
  ScratchFiles scratch;
  writeHolidayBulletins(scratch.files(), fixture, allThree("Y"));
  EXPECT_EQ(contentsOf(scratch / "Day.Asc"), "  ascii \xdb one\r\nascii two\r\n");
  EXPECT_EQ(contentsOf(scratch / "Day.Ans"), "\033[40m\033[2J\033[H\r\n\033[1;31mansi\033[0m\r\n");
  EXPECT_EQ(contentsOf(scratch / "Day.Rip"), "!|1\0330000$SBAROFF$|1K|*|W00\r\n!|c0F|@0101rip\\\r\n rest|#|#|#\r\n");
  writeHolidayBulletins(scratch.files(), fixture, allThree("N"));
  EXPECT_EQ(contentsOf(scratch / "Day.Ans"), "\033[1;31mansi\033[0m\r\n");
  EXPECT_EQ(contentsOf(scratch / "Day.Rip"), "!|c0F|@0101rip\\\r\n rest|#|#|#\r\n");
}

// Rows placed by cursor positioning are drawn one row lower below the prologue.
TEST(WriteHolidayBulletins, ThePrologueTakesTheLinesDrawnBelowIt) {
  // The prologue's own line end puts the drawing one row down, so row 2 in the second part is row
  // 3 in the fourth. Different rows show which part was written.
  const HolidayBulletin packed = {{"ascii"}, {"\033[2;1Hansi"}, {"!|#|#|#"}, {"\033[3;1Hansi"}};
  ScratchFiles scratch;
  writeHolidayBulletins(scratch.files(), packed, allThree("y"));
  EXPECT_EQ(contentsOf(scratch / "Day.Ans"), "\033[40m\033[2J\033[H\r\n\033[3;1Hansi\r\n");
  writeHolidayBulletins(scratch.files(), packed, allThree("N"));
  EXPECT_EQ(contentsOf(scratch / "Day.Ans"), "\033[2;1Hansi\r\n");
  EXPECT_EQ(contentsOf(scratch / "Day.Asc"), "ascii\r\n");
}

TEST(WriteHolidayBulletins, SkipsEmptyPathsAndWritesInOrder) {
  ScratchFiles scratch;
  writeHolidayBulletins(scratch.files(), fixture, {"", "", "", "Y"});
  EXPECT_TRUE(fs::is_empty(scratch.path()));
  writeHolidayBulletins(scratch.files(), fixture, {"Day.Ans", "Day.Asc", "", "Y"});
  EXPECT_TRUE(fs::exists(scratch / "Day.Ans"));
  EXPECT_TRUE(fs::exists(scratch / "Day.Asc"));
  EXPECT_FALSE(fs::exists(scratch / "Day.Rip"));
  // With one path for all three formats each write replaces the one before, so the RIP lines
  // remain.
  writeHolidayBulletins(scratch.files(), fixture, {"Same", "Same", "Same", ""});
  EXPECT_EQ(contentsOf(scratch / "Same"), "!|c0F|@0101rip\\\r\n rest|#|#|#\r\n");
}

TEST(WriteHolidayBulletins, AFailureKeepsTheOldFileAndWritesNothingAfterIt) {
  // The ANSI write fails in two ways: its file is read-only, or its directory does not exist. In
  // the second case no file is made read-only, hence the null.
  const std::pair<Settings, const char*> cases[] = {
      {{"Day.Ans", "Day.Asc", "Day.Rip", "Y"}, "Day.Ans"},
      {{"NoSuchDir\\Day.Ans", "Day.Asc", "Day.Rip", "Y"}, nullptr},
  };
  for (const auto& [settings, readOnlyFile] : cases) {
    ScratchFiles scratch;
    putFile(scratch / "Day.Ans", "old ansi");
    putFile(scratch / "Day.Rip", "old rip");
    if (readOnlyFile) fs::permissions(scratch / readOnlyFile, fs::perms(0444));
    EXPECT_THROW(writeHolidayBulletins(scratch.files(), fixture, settings), FileError) << settings.ansiFile;
    // ASCII was written before the failure and keeps its new contents; RIP comes after it and is
    // never reached.
    EXPECT_EQ(contentsOf(scratch / "Day.Asc"), "  ascii \xdb one\r\nascii two\r\n");
    EXPECT_EQ(contentsOf(scratch / "Day.Ans"), "old ansi");
    EXPECT_EQ(contentsOf(scratch / "Day.Rip"), "old rip");
  }
}

}  // namespace
}  // namespace jubilaire
