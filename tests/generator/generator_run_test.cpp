/*
 * Runs the whole generator on a chosen date in a scratch directory and checks the bulletins, the
 * screen, the error log, standard error and the exit status together. A test writes JUBLDT.DAT and
 * perhaps some holiday packs, calls run, and reads the results back through the fixture. The
 * statuses expected are 0 for a finished run, 1 for bad settings, packs or bulletin paths, 2 for a
 * refused year and 3 when the log cannot be written. Files stay in place between runs of one test,
 * so several tests delete ERRORS.DAT before running again.
 */
#include "generator_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "all_bulletins.h"
#include "bulletin_writer.h"
#include "cp437.h"
#include "holiday_calendar.h"
#include "holiday_names.h"
#include "scratch_files.h"
#include "screen_text.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// One group of settings: the ANSI, ASCII and RIP paths in that order, then Y, which puts the
// clear-screen lines at the head of the ANSI and RIP files.
const std::string allThreeSettings = "Day.Ans\r\nday.asc\r\nDay.Rip\r\nY\r\n";

// An empty firstLine adds no line at all, not a blank one, which is what the ASCII file needs as
// it has no clear-screen line.
std::string fileOf(std::string_view firstLine, const std::vector<std::string>& lines) {
  std::string text = firstLine.empty() ? "" : std::string(firstLine) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The console and diagnostics describe the latest run alone, while the scratch directory gathers
// the files of all runs in a test.
class GeneratorRunTest : public ::testing::Test {
 protected:
  int run(const char* date, Calendar calendar = Calendar::Table, const std::vector<std::string>& packs = {},
          const std::string& region = {}) {
    const FixedClock clock(date, "06:30:00");
    // A fresh console and an emptied stream keep the output of an earlier run out of the next
    // comparison.
    console = Console();
    diagnostics.str("");
    return runGenerator(console, scratch.files(), clock, diagnostics, calendar, packs, region);
  }
  std::map<std::string, std::string> bulletinFiles() const {
    return {{"asc", contentsOf(scratch / "day.asc")},
            {"ans", contentsOf(scratch / "Day.Ans")},
            {"rip", contentsOf(scratch / "Day.Rip")}};
  }
  // Screen rows and columns count from 1 but the string from 0, so substr(2, n) starts at column
  // 3, the cell that attributeAt(r, 3) reads.
  std::string row(int number) const { return rowText(console.screen(), number); }
  unsigned char attributeAt(int rowNumber, int column) const {
    return console.screen().at(rowNumber, column).attribute;
  }

  ScratchFiles scratch;
  Console console;
  std::ostringstream diagnostics;
};

class EveryHolidayRun : public GeneratorRunTest, public testing::WithParamInterface<HolidayEntry> {};

// Each of its days in the built-in calendar's years, and a fixed-date one's in
// 1990 too, writes its bulletins, the table's odd Wednesdays included.
TEST_P(EveryHolidayRun, WritesItsBulletinsOnEachOfItsDays) {
  const HolidayEntry& holiday = GetParam();
  const HolidayCalendar calendar(Calendar::Table);
  putFile(scratch / "JUBLDT.DAT", allThreeSettings);
  for (int y = 1990; y <= 2020; ++y) {
    const std::optional<sys_days> first = calendar.firstDayIn(holiday, y);
    // The calendar may have no day for this holiday in a year, and such a year is passed over.
    if (!first) continue;
    // The bulletin is built once for the year, as a holiday of several days must write the same
    // one on each of them.
    const HolidayBulletin bulletin = holiday.bulletin(y).lines;
    for (int day = 0; day < holiday.days; ++day) {
      const std::string date = dateStringOf(*first + days{day});
      ASSERT_EQ(run(date.c_str()), 0) << date;
      EXPECT_EQ(contentsOf(scratch / "day.asc"), fileOf("", bulletin.asciiLines)) << date;
      // The clear-screen line is given apart because it comes from the Y in the settings, not from
      // the holiday's own lines.
      EXPECT_EQ(contentsOf(scratch / "Day.Ans"), fileOf("\033[40m\033[2J\033[H", bulletin.ansiLinesBelowPrologue))
          << date;
      EXPECT_EQ(contentsOf(scratch / "Day.Rip"), fileOf("!|1\0330000$SBAROFF$|1K|*|W00", bulletin.ripLines)) << date;
    }
  }
  EXPECT_FALSE(fs::exists(scratch / "ERRORS.DAT"));
}

INSTANTIATE_TEST_SUITE_P(Table, EveryHolidayRun, testing::ValuesIn(builtInHolidays()),
                         [](const testing::TestParamInfo<HolidayEntry>& info) {
                           // Test names may hold only letters, digits and underscores, so a key
                           // such as a-b becomes a_b.
                           std::string name = info.param.key;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

TEST_F(GeneratorRunTest, APlainDayWritesTheDateAndFinishesLikeAHoliday) {
  putFile(scratch / "JUBLDT.DAT", allThreeSettings);
  ASSERT_EQ(run("04-12-2020"), 0);
  // This copy of the holiday run's screen is needed because the next run replaces the console. The
  // two screens must be equal, so nothing on the screen depends on the kind of day.
  const Screen holidayScreen = console.screen();
  ASSERT_EQ(run("12-31-2020"), 0);
  EXPECT_EQ(contentsOf(scratch / "day.asc"), "There is no holiday for today, 12-31-2020.\r\n");
  EXPECT_EQ(fs::file_size(scratch / "Day.Ans"), 65u);
  // The clear-screen line with its CR LF is 28 bytes, and the drawing line with the 42-character
  // sentence in it is 81, which makes 109.
  EXPECT_EQ(fs::file_size(scratch / "Day.Rip"), 109u);
  EXPECT_EQ(console.screen(), holidayScreen);
  // The screen shows the name in capitals although the file keeps the case of the settings. In
  // CP437 the square is one byte, so the text is 35 bytes and the five blanks complete the 40.
  EXPECT_EQ(row(10).substr(2, 40), toCp437("■ Making DAY.ASC as the ASCII file.") + "     ");
  EXPECT_EQ(row(14).substr(0, 14), toCp437("│ ■ Finished. "));
  EXPECT_EQ(attributeAt(14, 3), 0x13);
  EXPECT_EQ(console.screen().cursorRow, 16);
  EXPECT_EQ(console.screen().cursorColumn, 1);
  EXPECT_EQ(console.attribute(), 0x07);
  // Listing the whole directory proves that the run left neither a log nor a stray working file
  // behind.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(scratch.path())) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"Day.Ans", "Day.Rip", "JUBLDT.DAT", "day.asc"}));
}

// An empty file is zero groups of four lines, which is valid, unlike a missing file. The one entry
// counted is JUBLDT.DAT itself.
TEST_F(GeneratorRunTest, EmptySettingsMakeNoFileAndFinish) {
  putFile(scratch / "JUBLDT.DAT", "");
  ASSERT_EQ(run("07-08-2005"), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 1);
  EXPECT_EQ(row(14).substr(2, 11), toCp437("■ Finished."));
}

const std::string errorOneLine = "Error 1 - JUBLDT.DAT is not set up to existing Directorys.  See ERRORS.DAT.";
const std::string errorTwoLine = "Error 2 - Jubilaire only makes bulletins up to the year 2020. See ERRORS.DAT.";

TEST_F(GeneratorRunTest, UnreadableSettingsFailBeforeTheBox) {
  // The null pointer stands for no settings file, and the others have three and five lines,
  // neither a whole group of four. The cast gives the braced list a single element type.
  for (const char* settings : {static_cast<const char*>(nullptr), "a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\nY\r\n\r\n"}) {
    fs::remove(scratch / "JUBLDT.DAT");
    fs::remove(scratch / "ERRORS.DAT");
    if (settings) putFile(scratch / "JUBLDT.DAT", settings);
    EXPECT_EQ(run("12-31-2020"), 1);
    // Rows other than 18 must be blank, which shows that the settings are read before the box is
    // drawn. Row 18 is 2 + 75 + 3 = 80 columns.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r), r == 18 ? "  " + errorOneLine + "   " : std::string(80, ' ')) << r;
    // The background is still 0 here; once the box has been drawn the same line has attribute
    // 0x1C.
    EXPECT_EQ(attributeAt(18, 3), 0x0C);
    // The entry's first line is 77 characters and CR LF, so the second starts at byte 79 and runs
    // for 49 + 2 = 51 bytes.
    EXPECT_EQ(contentsOf(scratch / "ERRORS.DAT").substr(79, 51),
              "Error 1 - Created at 06:30:00 on this 12-31-2020.\r\n");
  }
}

// A date that must be refused under the given calendar, with the line standard error gets for it.
struct RefusedClock {
  const char* date;
  Calendar calendar;
  std::string causeLine;
};

const std::string tableEndsLine = "JUBL: the built-in calendar ends with 2020; run JUBL --calendar=rules\n";

TEST_F(GeneratorRunTest, ARefusedYearTouchesNoFileAndNamesItsCause) {
  putFile(scratch / "JUBLDT.DAT", allThreeSettings);
  putFile(scratch / "Day.Ans", "old");
  const RefusedClock refused[] = {
      {"01-01-2021", Calendar::Table, tableEndsLine},
      {"07-08-9999", Calendar::Table, tableEndsLine},
      {"01-01-10000", Calendar::Table, "JUBL: the clock is past 9999: 01-01-10000\n"},
      {"01-01-10000", Calendar::Rules, "JUBL: the clock is past 9999: 01-01-10000\n"},
  };
  // Year 9999 is still refused for the end of the table, but 10000 is refused for the clock under
  // both calendars. The cause differs on standard error alone; the screen shows the same Error 2.
  for (const auto& [date, calendar, causeLine] : refused) {
    EXPECT_EQ(run(date, calendar), 2) << date;
    EXPECT_EQ(diagnostics.str(), causeLine) << date;
    EXPECT_EQ(contentsOf(scratch / "Day.Ans"), "old");
    EXPECT_FALSE(fs::exists(scratch / "day.asc"));
    // The box and its waiting line are already up when the year is refused, but row 14 must not
    // say that the run finished.
    EXPECT_EQ(row(13).substr(2, 16), toCp437("■ Please wait..."));
    EXPECT_EQ(row(14), toCp437("│") + std::string(78, ' ') + toCp437("│"));
    EXPECT_EQ(row(18).substr(2, 77), errorTwoLine);
    EXPECT_EQ(attributeAt(18, 3), 0x1C);
  }
  EXPECT_EQ(contentsOf(scratch / "ERRORS.DAT").substr(79, 21), "Error 2 - Created at ");
  // The limit is at the upper end only: a year before the ones the holiday test covers still runs
  // to the end.
  EXPECT_EQ(run("12-31-1980"), 0);
}

TEST_F(GeneratorRunTest, ABulletinFailureStopsTheLaterFormats) {
  // The ANSI path comes first in the settings, yet the ASCII file is written before it fails. The
  // order of writing is thus ASCII, ANSI, RIP, and the old RIP file must survive.
  putFile(scratch / "JUBLDT.DAT", "Missing\\Day.Ans\r\nday.asc\r\nDay.Rip\r\nY\r\n");
  putFile(scratch / "Day.Rip", "old");
  EXPECT_EQ(run("12-31-2020"), 1);
  EXPECT_EQ(contentsOf(scratch / "day.asc"), "There is no holiday for today, 12-31-2020.\r\n");
  EXPECT_EQ(contentsOf(scratch / "Day.Rip"), "old");
  EXPECT_EQ(row(18).substr(2, 75), errorOneLine);
  EXPECT_EQ(attributeAt(18, 3), 0x1C);
  EXPECT_EQ(row(14), toCp437("│") + std::string(78, ' ') + toCp437("│"));
  EXPECT_EQ(contentsOf(scratch / "ERRORS.DAT").substr(79, 21), "Error 1 - Created at ");
}

// Two failures in one run: the missing settings are reported first, then the log that cannot take
// the entry, and status 3 replaces the 1.
TEST_F(GeneratorRunTest, ALogThatCannotBeWrittenIsStatusThree) {
  fs::create_directory(scratch / "ERRORS.DAT");
  EXPECT_EQ(run("12-31-2020"), 3);
  EXPECT_EQ(diagnostics.str(),
            "JUBL: JUBLDT.DAT: No such file or directory\n"
            "JUBL: the failure could not be logged: ERRORS.DAT: Is a directory\n");
  EXPECT_EQ(row(18).substr(2, 75), errorOneLine);
}

// On POSIX a failure names the Linux path that the DOS path led to as well; on
// Windows a DOS path is the file's own name.
std::string alsoOnLinux(const std::string& linuxPath) {
#ifdef _WIN32
  return "";
#else
  return " (" + linuxPath + ")";
#endif
}

// One way to reach Error 1; name only labels a failed check, and causeLine leaves out the newline
// that the test adds.
struct FailureCause {
  const char* name;
  std::optional<std::string> settings;  // none: no JUBLDT.DAT
  std::string causeLine;
};

TEST_F(GeneratorRunTest, EveryErrorOneNamesItsCauseOnStandardErrorOnly) {
  fs::create_directory(scratch / "bbs");
  putFile(scratch / "bbs/day.ans", "old");
  // Mode 0444 denies the write to an ordinary user only; root ignores the mode bits, so this case
  // depends on who runs the test.
  fs::permissions(scratch / "bbs/day.ans", fs::perms(0444));
  // Lines ending in LF alone count as one line, since only CR LF ends a line. On POSIX,
  // BBS\Day.Ans finds the existing bbs/day.ans whatever the case of its letters. The string with
  // the NUL needs its length of 12, or it would stop after the A.
  const FailureCause causes[] = {
      {"missing file", std::nullopt, "JUBL: JUBLDT.DAT: No such file or directory"},
      {"LF line ends", "a\nb\nc\nY\n",
       "JUBL: JUBLDT.DAT: 1 line; settings are groups of four lines ending in CR LF "
       "(this file's lines end in LF alone)"},
      {"short group", "a\r\nb\r\nc\r\n",
       "JUBL: JUBLDT.DAT: 3 lines; settings are groups of four lines ending in CR LF"},
      {"read-only bulletin", "BBS\\Day.Ans\r\n\r\n\r\nY\r\n",
       "JUBL: BBS\\Day.Ans" + alsoOnLinux("bbs/day.ans") + ": Permission denied"},
      {"missing directory", "\r\nNowhere\\Day.Asc\r\n\r\nY\r\n",
       "JUBL: Nowhere\\Day.Asc" + alsoOnLinux("Nowhere/Day.Asc") + ": No such file or directory"},
      {"NUL in a path", std::string("A\0B\r\n\r\n\r\nY\r\n", 12), "JUBL: A\\0B: a file name cannot hold a NUL byte"},
  };
  for (const FailureCause& cause : causes) {
    fs::remove(scratch / "ERRORS.DAT");
    fs::remove(scratch / "JUBLDT.DAT");
    if (cause.settings) putFile(scratch / "JUBLDT.DAT", *cause.settings);
    EXPECT_EQ(run("12-31-2020"), 1) << cause.name;
    EXPECT_EQ(diagnostics.str(), cause.causeLine + "\n") << cause.name;
    EXPECT_EQ(row(18).substr(2, 75), errorOneLine) << cause.name;
    // The third line of the entry starts at byte 79 + 51 = 130. It is the same for all these
    // causes, which standard error alone tells apart.
    EXPECT_EQ(contentsOf(scratch / "ERRORS.DAT").substr(130, 79),
              "Problem - Your JUBLDT.DAT file is telling JUBL.EXE to make holiday bulletins \r\n")
        << cause.name;
  }
  EXPECT_EQ(contentsOf(scratch / "bbs/day.ans"), "old");
}

TEST_F(GeneratorRunTest, TheRulesCalendarRefusesNoYear) {
  putFile(scratch / "JUBLDT.DAT", allThreeSettings);
  EXPECT_EQ(run("05-18-2026"), 2);
  EXPECT_FALSE(fs::exists(scratch / "day.asc"));
  // The refused run logged an entry, so the log is removed to let the last check prove that the
  // rules runs add none.
  fs::remove(scratch / "ERRORS.DAT");
  EXPECT_EQ(run("05-18-2026", Calendar::Rules), 0);
  EXPECT_EQ(contentsOf(scratch / "day.asc"), fileOf("", victoriaDayBulletin().asciiLines));
  EXPECT_EQ(row(14).substr(2, 11), toCp437("■ Finished."));
  EXPECT_EQ(run("12-23-2026", Calendar::Rules), 0);
  EXPECT_EQ(contentsOf(scratch / "day.asc"), "There is no holiday for today, 12-23-2026.\r\n");
  EXPECT_FALSE(fs::exists(scratch / "ERRORS.DAT"));
}

// A pack that cannot be used is never half-used: the run stops where bad
// settings stop it, and every bulletin stays as it was.
TEST_F(GeneratorRunTest, ABadPackIsErrorOneBeforeTheBox) {
  putFile(scratch / "JUBLDT.DAT", allThreeSettings);
  putFile(scratch / "day.asc", "old");
  // The good pack has a holiday on the very day of the run, so using it before the bad one is
  // found would change day.asc.
  putFile(scratch / "good.toml",
          "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day\"\ndate = \"06-01\"\nwords = \"DAY\"\n");
  putFile(scratch / "bad.toml", "[[holiday]]\nkey = \"x\"\nname = \"X\"\ndate = \"06-01\"\nsytle = \"heavy\"\n");
  const std::tuple<std::vector<std::string>, std::string, std::string> cases[] = {
      {{"good.toml", "bad.toml"},
       "JUBL: bad.toml:5:1: holiday 'x': unknown key 'sytle' (did you mean 'style'?)",
       "bad.toml"},
      {{"missing.toml"}, "JUBL: missing.toml: No such file or directory", "missing.toml"},
  };
  // The pack to blame is the one that failed, not the first in the list. The misspelled key is on
  // the fifth line of its file, hence 5:1.
  for (const auto& [packs, cause, blamed] : cases) {
    fs::remove(scratch / "ERRORS.DAT");
    EXPECT_EQ(run("06-01-2026", Calendar::Rules, packs), 1);
    EXPECT_EQ(diagnostics.str(), cause + "\n");
    const std::string line = "Error 1 - Holiday pack " + blamed + " cannot be used.  See ERRORS.DAT.";
    for (int r = 1; r <= 25; ++r)
      EXPECT_EQ(row(r), r == 18 ? "  " + line + std::string(78 - line.size(), ' ') : std::string(80, ' ')) << r;
    const std::string log = contentsOf(scratch / "ERRORS.DAT");
    EXPECT_EQ(log.substr(79, 51), "Error 1 - Created at 06:30:00 on this 06-01-2026.\r\n");
    EXPECT_NE(log.find("Run jubl-preview --check " + blamed + " "), std::string::npos) << log;
    EXPECT_EQ(contentsOf(scratch / "day.asc"), "old");
    EXPECT_FALSE(fs::exists(scratch / "Day.Ans"));
  }
}

// A pack that holds nothing is read and leaves a holiday and a plain day as they are.
TEST_F(GeneratorRunTest, AnEmptyPackChangesNoBulletin) {
  putFile(scratch / "JUBLDT.DAT", allThreeSettings);
  putFile(scratch / "empty.toml", "");
  // The first date is a holiday in the rules calendar and the second a plain day.
  for (const char* date : {"07-01-2026", "06-01-2026"}) {
    ASSERT_EQ(run(date, Calendar::Rules), 0);
    // The map holds copies of the contents, since the next run writes over the same three files.
    const auto without = bulletinFiles();
    ASSERT_EQ(run(date, Calendar::Rules, {"empty.toml"}), 0) << diagnostics.str();
    EXPECT_EQ(bulletinFiles(), without) << date;
  }
}

TEST_F(GeneratorRunTest, APackHolidayIsWrittenAndItsDrawnFilesAsTheyAre) {
  putFile(scratch / "JUBLDT.DAT", allThreeSettings);
  // The pack's own ANSI file must arrive byte for byte, without a clear-screen line even though
  // the settings say Y. The ASCII file, which the pack does not supply, is still drawn from the
  // words.
  putFile(scratch / "own.ans", "\033[1;33mOur own day\r\n");
  putFile(scratch / "pack.toml",
          "[days-without-a-holiday]\ncountdown = true\n"
          "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day\"\ndate = \"first monday of june\"\nwords = \"DAY\"\n"
          "files = { ansi = \"own.ans\" }\n");
  ASSERT_EQ(run("06-01-2026", Calendar::Rules, {"pack.toml"}), 0) << diagnostics.str();
  EXPECT_EQ(contentsOf(scratch / "Day.Ans"), "\033[1;33mOur own day\r\n");
  EXPECT_NE(contentsOf(scratch / "day.asc").find(toCp437("█")), std::string::npos);
  EXPECT_EQ(row(14).substr(2, 11), toCp437("■ Finished."));
  // June 1, 2026 is the first Monday of June, so from May 30 the countdown is 2 days. It follows
  // the usual sentence in both the ASCII and the RIP file.
  ASSERT_EQ(run("05-30-2026", Calendar::Rules, {"pack.toml"}), 0);
  EXPECT_EQ(contentsOf(scratch / "day.asc"), "There is no holiday for today, 05-30-2026.\r\n2 days until Good Day\r\n");
  EXPECT_EQ(contentsOf(scratch / "Day.Rip"), std::string(ripResetLine) +
                                                 "\r\n!|=00000001|c03|Y02000600|@0127There is no holiday for today, "
                                                 "05-30-2026.\r\n!|@01312 days until Good Day|#|#|#\r\n");
}

// The region given to the run wins over the board's.
TEST_F(GeneratorRunTest, TheRegionChoosesThePackHolidays) {
  putFile(scratch / "JUBLDT.DAT", allThreeSettings);
  putFile(scratch / "pack.toml",
          "[board]\nname = \"Gable\"\nanniversary = \"03-14\"\nlocation = \"Here\"\nregion = \"CA-PE\"\n"
          "[[holiday]]\nkey = \"day\"\nname = \"Islander\"\ndate = \"06-01\"\nregions = [\"CA-PE\"]\ntext = \"PEI\"\n"
          "[[holiday]]\nkey = \"day\"\nname = \"Ontarian\"\ndate = \"06-01\"\nregions = [\"CA-ON\"]\ntext = \"ONT\"\n");
  // With no region given, the board's CA-PE picks the first holiday; CA-ON overrides it and picks
  // the second. CA-BC matches neither, so an empty line here means a plain day is expected.
  for (const auto& [region, line] : {std::pair{"", "PEI"}, {"CA-ON", "ONT"}, {"CA-BC", ""}}) {
    ASSERT_EQ(run("06-01-2026", Calendar::Rules, {"pack.toml"}, region), 0) << diagnostics.str();
    const std::string ascii = contentsOf(scratch / "day.asc");
    EXPECT_EQ(ascii.starts_with("There is no holiday"), *line == 0) << region;
    if (*line) {
      EXPECT_NE(ascii.find(std::string(line) + "\r\n"), std::string::npos) << region;
    }
  }
}

}  // namespace
}  // namespace jubilaire
