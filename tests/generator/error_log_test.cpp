/*
 * Runs handleFailure against a console that can be read back, a fixed clock, a scratch directory
 * and a string stream, then checks what reached each of them. A failure should leave one line on
 * row 18 of the screen, one entry at the end of ERRORS.DAT and an exit status. The string stream
 * stays empty unless the log itself cannot be written. The expected entries are spelled out byte
 * for byte, so a change to the wording, the wrapping or the padding shows up here.
 */
#include "error_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>

#include "scratch_files.h"
#include "screen_text.h"

namespace jubilaire {
namespace {

// The explanation lines are padded with blanks to 77 columns before their CR LF, while the
// "Created at" line ends right after its full stop. The date and time must match the clock of the
// tests that compare against this entry.
const std::string errorOneEntry =
    "---------------------------------------------------------[ Jubilaire v2.0 ]--\r\n"
    "Error 1 - Created at 23:59:58 on this 12-31-2020.\r\n"
    "Problem - Your JUBLDT.DAT file is telling JUBL.EXE to make holiday bulletins \r\n"
    "          in a directory that does not exist.                                \r\n"
    "Correct - Edit JUBLDT.DAT so that it tells JUBL.EXE to make bulletins in an  \r\n"
    "          existing directory.  Or, MAKE the directory JUBLDT.DAT is telling  \r\n"
    "          JUBL.EXE to make bulletins in.  Make sure JUBLDT.DAT exists.       \r\n";

const std::string errorTwoEntry =
    "---------------------------------------------------------[ Jubilaire v2.0 ]--\r\n"
    "Error 2 - Created at 00:00:01 on this 01-01-2021.\r\n"
    "Problem - Jubilaire only makes holiday bulletins up to the year 2020.        \r\n"
    "Correct - Call your local distributer of Brightmark Solutions/Vexor Quality  \r\n"
    "          Programs, and get an updated version of Jubilaire.                 \r\n";

// One kind of failure with the clock it happens under and all that it should leave behind; entry
// refers to one of the constants above, which outlive the cases.
struct KindCase {
  FailureKind errorKind;
  const char* date;
  const char* time;
  std::string screenLine;
  const std::string& entry;
  int exitStatus;
};

TEST(ErrorLog, ShowsTheLineAndAppendsTheEntryEachTime) {
  const KindCase cases[] = {
      {FailureKind::RunTime, "12-31-2020", "23:59:58",
       "Error 1 - JUBLDT.DAT is not set up to existing Directorys.  See ERRORS.DAT.", errorOneEntry, 1},
      {FailureKind::RefusedYear, "01-01-2021", "00:00:01",
       "Error 2 - Jubilaire only makes bulletins up to the year 2020. See ERRORS.DAT.", errorTwoEntry, 2},
  };
  for (const KindCase& c : cases) {
    ScratchFiles scratch;
    // The log already holds a finished line, so the test can tell appending from overwriting.
    putFile(scratch / "ERRORS.DAT", "earlier\r\n");
    Console console;
    // Background 1 is set beforehand because the error line keeps the background it finds and
    // changes the foreground to 12, hence the 0x1C below; afterwards the console must be back at
    // 0x07.
    console.setColor(3, 1);
    const FixedClock clock(c.date, c.time);
    std::ostringstream diagnostics;
    ErrorLog log(console, scratch.files(), clock, diagnostics);
    EXPECT_EQ(log.handleFailure(c.errorKind), c.exitStatus);
    EXPECT_EQ(rowText(console.screen(), 18), "  " + c.screenLine + std::string(78 - c.screenLine.size(), ' '));
    EXPECT_EQ(console.screen().at(18, 3).attribute, 0x1C);
    // The text starts in column 3, so its last character is in column 2 + size: 77 for the 75
    // characters of Error 1.
    EXPECT_EQ(console.screen().at(18, 2 + c.screenLine.size()).attribute, 0x1C);
    EXPECT_EQ(console.screen().cursorRow, 19);
    EXPECT_EQ(console.screen().cursorColumn, 1);
    EXPECT_EQ(console.attribute(), 0x07);
    // The second call must append the same entry again rather than replace the first or skip a
    // duplicate.
    EXPECT_EQ(log.handleFailure(c.errorKind), c.exitStatus);
    EXPECT_EQ(contentsOf(scratch / "ERRORS.DAT"), "earlier\r\n" + c.entry + c.entry);
    EXPECT_EQ(diagnostics.str(), "");
  }
}

// A directory named ERRORS.DAT makes opening the log fail. Status 3 then takes the place of the
// failure's own 1, and the screen line must still be shown.
TEST(ErrorLog, ALogThatCannotBeWrittenIsStatusThreeAndSaidOnStandardError) {
  ScratchFiles scratch;
  std::filesystem::create_directory(scratch / "ERRORS.DAT");
  Console console;
  const FixedClock clock("12-31-2020", "23:59:58");
  std::ostringstream diagnostics;
  EXPECT_EQ(ErrorLog(console, scratch.files(), clock, diagnostics).handleFailure(FailureKind::RunTime), 3);
  EXPECT_EQ(diagnostics.str(), "JUBL: the failure could not be logged: ERRORS.DAT: Is a directory\n");
  EXPECT_EQ(console.screen().at(18, 3).character, 'E');
  EXPECT_EQ(console.attribute(), 0x07);
}

// Only a full CR LF counts as a line end. A lone CR or LF therefore still gets a CR LF after it,
// and an empty log gets nothing in front of its first entry.
TEST(ErrorLog, AnEntryStartsOnALineOfItsOwn) {
  const std::pair<std::string, std::string> cases[] = {
      {"earlier", "earlier\r\n"},
      {"earlier\r", "earlier\r\r\n"},
      {"earlier\n", "earlier\n\r\n"},
      {"earlier\r\n", "earlier\r\n"},
      {"", ""},
  };
  for (const auto& [before, kept] : cases) {
    ScratchFiles scratch;
    putFile(scratch / "ERRORS.DAT", before);
    Console console;
    const FixedClock clock("12-31-2020", "23:59:58");
    std::ostringstream diagnostics;
    EXPECT_EQ(ErrorLog(console, scratch.files(), clock, diagnostics).handleFailure(FailureKind::RunTime), 1);
    EXPECT_EQ(contentsOf(scratch / "ERRORS.DAT"), kept + errorOneEntry);
  }
}

// A pack's Error 1 has the entry's shape, the pack named in it and on the
// screen, and what to run on it; a long path is wrapped in the log and cut on
// the screen, and a byte that is not printable ASCII is a "?".
TEST(ErrorLog, APacksErrorOneNamesThePackAndWhatToRunOnIt) {
  // The path is 9 + 70 + 30 = 109 characters. A log line has 67 columns left after the indent of
  // 10, so the path breaks after 58 of the d's and leaves 12 for the next line.
  const std::string longPath = "/srv/bbs/" + std::string(70, 'd') + "/canada-and-the-provinces.toml";
  // The é is two bytes in UTF-8 and so becomes two question marks, and the newline a third. Its
  // literal ends after \xa9 because the b, e and c that follow are hex digits and would be read as
  // part of the escape.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"bad.toml", "Error 1 - Holiday pack bad.toml cannot be used.  See ERRORS.DAT.",
       "Problem - The holiday pack bad.toml cannot be used; JUBL made no bulletin.   \r\n"
       "Correct - Run jubl-preview --check bad.toml to see the line and what is wrong\r\n"
       "          there, mend the pack, and run JUBL again.                          \r\n"},
      {"Qu\xc3\xa9"
       "bec\n.toml",
       "Error 1 - Holiday pack Qu??bec?.toml cannot be used.  See ERRORS.DAT.",
       "Problem - The holiday pack Qu??bec?.toml cannot be used; JUBL made no        \r\n"
       "          bulletin.                                                          \r\n"
       "Correct - Run jubl-preview --check Qu??bec?.toml to see the line and what is \r\n"
       "          wrong there, mend the pack, and run JUBL again.                    \r\n"},
      {longPath, "Error 1 - Holiday pack ...the-provinces.toml cannot be used.  See ERRORS.DAT.",
       "Problem - The holiday pack                                                   \r\n"
       "          /srv/bbs/" +
           std::string(58, 'd') +
           "\r\n"
           "          " +
           std::string(12, 'd') +
           "/canada-and-the-provinces.toml cannot be used; JUBL    \r\n"
           "          made no bulletin.                                                  \r\n"
           "Correct - Run jubl-preview --check                                           \r\n"
           "          /srv/bbs/" +
           std::string(58, 'd') +
           "\r\n"
           "          " +
           std::string(12, 'd') +
           "/canada-and-the-provinces.toml to see the line and what\r\n"
           "          is wrong there, mend the pack, and run JUBL again.                 \r\n"},
  };
  for (const auto& [pack, screenLine, explanation] : cases) {
    ScratchFiles scratch;
    Console console;
    const FixedClock clock("06-01-2026", "06:30:00");
    std::ostringstream diagnostics;
    EXPECT_EQ(ErrorLog(console, scratch.files(), clock, diagnostics).handleFailure(FailureKind::RunTime, pack), 1);
    // The extra blank shows that the text ends where expected; the cut path makes a line of 77
    // characters, which still fits the row.
    EXPECT_EQ(rowText(console.screen(), 18).substr(2, screenLine.size() + 1), screenLine + " ");
    EXPECT_EQ(contentsOf(scratch / "ERRORS.DAT"),
              "---------------------------------------------------------[ Jubilaire v2.0 ]--\r\n"
              "Error 1 - Created at 06:30:00 on this 06-01-2026.\r\n" +
                  explanation);
  }
}

}  // namespace
}  // namespace jubilaire
