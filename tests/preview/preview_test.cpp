/*
 * Runs the preview command in-process and checks its exit status, both output streams and the
 * files it writes. Every test works with relative paths inside its own scratch directory, and the
 * clock is fixed so that results do not depend on the day of the run. For written bulletins the
 * expected bytes come from the real generator or its writer, not from stored copies. Across the
 * tests, status 2 stands for arguments that make no valid command and status 1 for a file or pack
 * that fails.
 */
#include "preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "all_bulletins.h"
#include "bulletin_writer.h"
#include "clock.h"
#include "generator_run.h"
#include "scratch_directory.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Each test runs in a fresh working directory of its own.
class InScratchDirectory : public testing::Test {
 protected:
  // The fixed date decides the years that --check shows, 2026 to 2030 in the tests below. The
  // streams are kept apart because many tests require one of them to be empty.
  static Outcome preview(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = runPreview(arguments, out, err, FixedClock("12-25-2026", "12:00:00"));
    return {status, out.str(), err.str()};
  }

  // Name and bytes of every file in the directory.
  static std::map<std::string, std::string> filesIn(const fs::path& directory) {
    // Directory iteration has no set order; the map sorts by name, so two directories can be
    // compared as values.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(directory))
      files[entry.path().filename().string()] = contentsOf(entry.path());
    return files;
  }

  // What the real generator run writes on the date, with the preview's file names.
  static std::map<std::string, std::string> generatorFiles(const std::string& date, bool clear) {
    // Leaves a settings file and the jubl directory in the working directory, so it must run
    // inside the scratch directory. The time of day differs from the one preview() uses, so a file
    // that held the time would fail the comparison.
    fs::create_directory("jubl");
    std::ofstream(std::string(settingsFileName), std::ios::binary) << settingsFileText(previewSettings("jubl", clear));
    Console console;
    std::ostringstream diagnostics;
    // Has to be EXPECT: the fatal ASSERT macros work only in functions that return void.
    EXPECT_EQ(runGenerator(console, systemFiles(), FixedClock(date, "23:59:59"), diagnostics), 0) << diagnostics.str();
    return filesIn("jubl");
  }

 private:
  // Belongs to the fixture object, which GoogleTest makes anew for each test.
  ScratchDirectory scratch_;
};

struct Day {
  std::string date;
  std::string holiday;
};

void PrintTo(const Day& day, std::ostream* out) { *out << day.date << " " << day.holiday; }

// The fixture already derives from testing::Test, so the parameters come in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PreviewOfADay : public InScratchDirectory, public testing::WithParamInterface<std::tuple<Day, bool>> {};

TEST_P(PreviewOfADay, NamesTheHolidayAndWritesWhatJublWrites) {
  const auto& [day, clear] = GetParam();
  // The output directory is made first because the command does not create a missing one; a later
  // test expects status 1 for that.
  fs::create_directory("out");
  std::vector<std::string> arguments = {day.date, "out"};
  if (clear) arguments.insert(arguments.begin(), "--clear");

  const Outcome outcome = preview(arguments);

  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out,
            day.date + ": " + day.holiday + "\nwrote out/JUBLDT.ASC\nwrote out/JUBLDT.ANS\nwrote out/JUBLDT.RIP\n");
  const std::string year = day.date.substr(6);
  // Four-digit years compare correctly as text. A warning must appear exactly when the year lies
  // outside 1994 to 2020, even if the day itself has a fixed holiday.
  EXPECT_EQ(outcome.err.empty(), year >= "1994" && year <= "2020") << outcome.err;
  // The generator writes to its own directory, so the two sets of files cannot mix; names and
  // bytes must both agree.
  EXPECT_EQ(filesIn("out"), generatorFiles(day.date, clear));
  // Checked after both runs, so neither the preview nor the generator may have left an error log.
  EXPECT_FALSE(fs::exists("ERRORS.DAT"));
}

// Fourteen days, each with and without --clear, make 28 tests. 1993 and 1990 lie before the table:
// Easter Sunday of 1993 is expected to show no holiday, while 11-11-1990 keeps its fixed one.
INSTANTIATE_TEST_SUITE_P(
    EveryHolidayAndAPlainDay, PreviewOfADay,
    testing::Combine(testing::Values(Day{"07-08-2020", "Anniversary of Northgable BBS"},
                                     Day{"11-11-1999", "Remembrance Day"}, Day{"12-26-2020", "Season's Greetings"},
                                     Day{"01-01-1994", "New Year's Day"}, Day{"07-01-2005", "Canada Day"},
                                     Day{"04-12-2020", "Easter"}, Day{"09-08-2010", "Labour Day"},
                                     Day{"10-04-2000", "Thanksgiving"}, Day{"05-27-1996", "Victoria Day"},
                                     Day{"08-08-2012", "Civic Holiday"}, Day{"03-03-2020", "no holiday"},
                                     Day{"02-29-2000", "no holiday"}, Day{"04-11-1993", "no holiday"},
                                     Day{"11-11-1990", "Remembrance Day"}),
                     testing::Bool()),
    [](const auto& info) {
      // Test names may hold letters, digits and underscores but no hyphens: 07-08-2020 with
      // --clear becomes 07_08_2020_clear.
      std::string name = std::get<0>(info.param).date + (std::get<1>(info.param) ? "_clear" : "");
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

// JUBL refuses the year, so the writer itself says what the files would hold.
TEST_F(InScratchDirectory, AYearAfterTheTableWarnsAndShowsTheFixedHolidaysOnly) {
  fs::create_directories("out");
  fs::create_directories("writer");
  // Writes the expected files into a separate directory by naming Canada Day's bulletin directly,
  // without any lookup by date.
  writeHolidayBulletins(systemFiles(), canadaDayBulletin(), previewSettings("writer", false));

  const Outcome canadaDay = preview({"07-01-2021", "out"});
  // Easter Sunday of 2021, a movable day that the table does not reach. No directory is given, so
  // the files go to the working directory, not to the compared "out".
  const Outcome easter = preview({"04-04-2021"});

  EXPECT_EQ(canadaDay.status, 0);
  EXPECT_EQ(canadaDay.out.substr(0, canadaDay.out.find('\n')), "07-01-2021: Canada Day");
  EXPECT_EQ(canadaDay.err,
            "jubl-preview: the movable holidays are known for 1994 to 2020 only; 2021 has the fixed-date "
            "holidays only; use --calendar=rules for the movable holidays by their rules\n");
  EXPECT_EQ(filesIn("out"), filesIn("writer"));
  EXPECT_EQ(easter.out.substr(0, easter.out.find('\n')), "04-04-2021: no holiday");
}

// The dates fail in different ways: missing digits, a day or month out of range, 29 February in a
// common year, a letter, wrong separators and a trailing blank. Each is tried with plain writing,
// --show and --png, since all three must check the date before doing anything.
TEST_F(InScratchDirectory, AWrongDateIsOneLineOnStandardErrorAndStatus2) {
  for (const std::string date : {"2-3-2000", "02-30-2000", "13-01-2000", "02-29-2001", "00-10-2000", "07-01-20x0",
                                 "07/01/2020", "07-01-2020 "}) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{date}, std::vector<std::string>{"--show", date},
          std::vector<std::string>{"--png=day.png", date}}) {
      const Outcome outcome = preview(arguments);
      EXPECT_EQ(outcome.status, 2) << date;
      EXPECT_EQ(outcome.out, "") << date;
      EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
  }
  // Also proves that no bulletin or picture was written before the date was refused.
  EXPECT_TRUE(fs::is_empty("."));
}

TEST_F(InScratchDirectory, ReadsNoSettingsAndLogsNothing) {
  // Names a directory that does not exist; the first run still succeeds and writes to the working
  // directory, so the setting had no effect.
  std::ofstream(std::string(settingsFileName), std::ios::binary) << "nowhere\\a\r\n";

  const Outcome written = preview({"07-01-2020"});
  // The date is good but the directory is missing, so this is a failure to write, status 1,
  // reported on standard error and not in a log file.
  const Outcome failed = preview({"07-01-2020", "missing"});

  EXPECT_EQ(written.status, 0);
  EXPECT_TRUE(fs::exists("JUBLDT.ASC"));
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "jubl-preview: missing/JUBLDT.ASC: No such file or directory\n");
  EXPECT_FALSE(fs::exists("ERRORS.DAT"));
}

// 2020 has twelve lines. Five of them are movable: Easter, Victoria Day, Civic Holiday, Labour Day
// and Thanksgiving. 1990 lies outside the table and loses those, which leaves 7 and a warning.
TEST_F(InScratchDirectory, ListsTheHolidaysOfAYear) {
  const Outcome year2020 = preview({"--list", "2020"});
  const Outcome year1990 = preview({"--list", "1990"});

  EXPECT_EQ(year2020.status, 0);
  EXPECT_EQ(year2020.err, "");
  EXPECT_EQ(year2020.out,
            "01-01-2020  New Year's Day\n04-12-2020  Easter\n05-25-2020  Victoria Day\n07-01-2020  Canada Day\n"
            "07-08-2020  Anniversary of Northgable BBS\n08-03-2020  Civic Holiday\n09-07-2020  Labour Day\n"
            "10-12-2020  Thanksgiving\n11-11-2020  Remembrance Day\n12-24-2020  Season's Greetings\n"
            "12-25-2020  Season's Greetings\n12-26-2020  Season's Greetings\n");
  EXPECT_EQ(year1990.status, 0);
  EXPECT_NE(year1990.err, "");
  EXPECT_EQ(std::count(year1990.out.begin(), year1990.out.end(), '\n'), 7);
}

// The first entry adds a holiday on Canada Day's date, so the two compete. The second switches off
// a built-in holiday and needs no more than its key.
const std::string goodPack =
    "[[holiday]]\nkey = \"dominion-day\"\nname = \"Dominion Day\"\ndate = \"07-01\"\nwords = \"DAY\"\n"
    "[[holiday]]\nkey = \"easter\"\non = false\n";

// A good pack prints its dates for five years from the clock's year. One bad pack among several
// suppresses the whole listing, the good pack's part included.
TEST_F(InScratchDirectory, CheckShowsTheDatesOfGoodPacks) {
  putFile("good.toml", goodPack);
  putFile("bad.toml", "[[holiday]]\nkey = \"x\"\nname = \"X\"\ndate = \"easter + two\"\n");

  const Outcome good = preview({"--check", "good.toml"});
  const Outcome bad = preview({"--check", "good.toml", "bad.toml"});

  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.err, "");
  EXPECT_EQ(good.out,
            "good.toml: good\n"
            "  dominion-day (Dominion Day): 07-01-2026 07-01-2027 07-01-2028 07-01-2029 07-01-2030\n"
            "  easter: switched off\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  // The position is line and column, both counted from 1: the opening quote of the date value is
  // the eighth character of the fourth line.
  EXPECT_EQ(bad.err,
            "jubl-preview: bad.toml:4:8: holiday 'x': date 'easter + two': '+two' is not an offset of 0 to 366 "
            "days such as + 1 or - 2\n");
  // --check needs at least one pack and does not combine with --holidays; both are errors of
  // usage, status 2, unlike the bad pack's status 1.
  EXPECT_EQ(preview({"--check"}).status, 2);
  EXPECT_EQ(preview({"--check", "--holidays=good.toml", "good.toml"}).status, 2);
}

// With a pack the rules' calendar is the default, and a listed day names the
// holidays its winner hides.
TEST_F(InScratchDirectory, PacksListWhatTheyHideAndWriteTheWinner) {
  putFile("good.toml", goodPack);

  // 2026 lies past the table, so the Victoria Day line and the empty error stream show that the
  // rules are in use without --calendar. The two runs also cover both spellings of the option,
  // with "=" and with a blank.
  const Outcome list = preview({"--holidays=good.toml", "--list", "2026"});
  const Outcome written = preview({"--holidays", "good.toml", "07-01-2026"});

  EXPECT_EQ(list.err, "");
  EXPECT_NE(list.out.find("07-01-2026  Dominion Day  (hides Canada Day)\n"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("05-18-2026  Victoria Day\n"), std::string::npos) << list.out;
  EXPECT_EQ(list.out.find("Easter"), std::string::npos) << list.out;
  EXPECT_EQ(written.status, 0);
  EXPECT_EQ(written.out.substr(0, written.out.find('\n')), "07-01-2026: Dominion Day");
  // A pack that cannot be found is a failure of status 1, not a usage error.
  EXPECT_EQ(preview({"--holidays=missing.toml", "--list", "2026"}).status, 1);
}

// The board sits in CA-PE. The key family-day appears twice with regions that do not overlap, and
// boxing-day applies to the whole country, so each choice of region gives a different list.
const std::string regionalPack =
    "[board]\nname = \"The Gable\"\nanniversary = \"03-14\"\nlocation = \"Here\"\nregion = \"CA-PE\"\n"
    "[[holiday]]\nkey = \"family-day\"\nname = \"Family Day\"\ndate = \"third monday of february\"\n"
    "regions = [\"CA-AB\", \"CA-ON\"]\nwords = \"DAY\"\n"
    "[[holiday]]\nkey = \"family-day\"\nname = \"Islander Day\"\ndate = \"third monday of february\"\n"
    "regions = [\"CA-PE\"]\nwords = \"DAY\"\n"
    "[[holiday]]\nkey = \"boxing-day\"\nname = \"Boxing Day\"\ndate = \"12-26\"\nregions = [\"CA\"]\nwords = \"DAY\"\n";

// One pack may give a key again for other regions; a later pack's entry of a
// taken key is shown hidden. A region keeps its own holidays, its country's
// and those without regions; the option wins over the board's region.
TEST_F(InScratchDirectory, RegionsChooseTheHolidaysAndTheListingsShowThem) {
  putFile("canada.toml", regionalPack);
  putFile("later.toml", "[[holiday]]\nkey = \"family-day\"\nname = \"Other Day\"\ndate = \"02-01\"\nwords = \"DAY\"\n");

  // --check shows the entries of every region, whatever the board's own region is, and gives the
  // regions in brackets.
  const Outcome check = preview({"--check", "canada.toml", "later.toml"});
  // The later pack's family-day has no regions but still loses its key to the first pack. Family
  // Day itself is absent, as the board's region is not among its own.
  const Outcome all = preview({"--holidays=canada.toml", "--holidays=later.toml", "--list", "2027"});
  // A range lists both of its end years, and the third Monday is worked out for each: the 16th in
  // 2026, the 15th in 2027.
  const Outcome board = preview({"--holidays=canada.toml", "--list", "2026-2027"});
  // Overrides the board's CA-PE, so Islander Day gives way to Family Day. Boxing Day stays,
  // because CA-ON lies in CA, and it hides the built-in greeting of the same date.
  const Outcome ontario = preview({"--holidays=canada.toml", "--region=CA-ON", "--list", "2027"});

  EXPECT_EQ(check.err, "");
  EXPECT_EQ(check.out,
            "canada.toml: good\nlater.toml: good\n"
            "  anniversary (Anniversary of The Gable): 03-14-2026 03-14-2027 03-14-2028 03-14-2029 03-14-2030\n"
            "  family-day (Family Day) [CA-AB CA-ON]: 02-16-2026 02-15-2027 02-21-2028 02-19-2029 02-18-2030\n"
            "  family-day (Islander Day) [CA-PE]: 02-16-2026 02-15-2027 02-21-2028 02-19-2029 02-18-2030\n"
            "  boxing-day (Boxing Day) [CA]: 12-26-2026 12-26-2027 12-26-2028 12-26-2029 12-26-2030\n"
            "  family-day (Other Day): hidden by canada.toml\n");
  EXPECT_NE(all.out.find("02-01-2027  Other Day  (hidden by canada.toml)\n"), std::string::npos) << all.out;
  EXPECT_EQ(all.out.find("Family Day"), std::string::npos) << all.out;
  EXPECT_NE(board.out.find("02-16-2026  Islander Day [CA-PE]\n"), std::string::npos) << board.out;
  EXPECT_NE(board.out.find("02-15-2027  Islander Day [CA-PE]\n"), std::string::npos) << board.out;
  EXPECT_NE(ontario.out.find("02-15-2027  Family Day [CA-AB CA-ON]\n"), std::string::npos) << ontario.out;
  EXPECT_NE(ontario.out.find("12-26-2027  Boxing Day [CA]  (hides Season's Greetings)\n"), std::string::npos)
      << ontario.out;
  EXPECT_EQ(ontario.out.find("Islander"), std::string::npos) << ontario.out;
}

// Lists 2026, past the table's end, with the same twelve lines as 2020. Then one date is tried
// under both calendars: the rules name Victoria Day without a warning, the table finds no holiday
// and its warning points to the rules.
TEST_F(InScratchDirectory, TheRulesCalendarGivesTheMovableHolidaysOfEveryYear) {
  const Outcome list = preview({"--calendar=rules", "--list", "2026"});
  const Outcome written = preview({"05-18-2026", "--calendar", "rules"});
  const Outcome table = preview({"--calendar=table", "05-18-2026"});

  EXPECT_EQ(list.err, "");
  EXPECT_NE(list.out.find("04-05-2026  Easter\n05-18-2026  Victoria Day\n"), std::string::npos) << list.out;
  EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 12);
  EXPECT_EQ(written.err, "");
  EXPECT_TRUE(written.out.starts_with("05-18-2026: Victoria Day\n")) << written.out;
  EXPECT_TRUE(table.out.starts_with("05-18-2026: no holiday\n")) << table.out;
  EXPECT_NE(table.err.find("use --calendar=rules"), std::string::npos);
}

TEST_F(InScratchDirectory, ArgumentsThatMakeNoCommandAreRefused) {
  // The first element spells out its type so that the type of the whole list can be deduced from
  // it; it is also a case of its own, a call with no arguments. The others mix missing values,
  // unknown options, extra operands, clashing modes and years or ranges that are malformed or
  // reversed.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                    {"--list"},
                                                    {"--bogus", "07-01-2020"},
                                                    {"07-01-2020", "a", "b"},
                                                    {"--show", "07-01-2020", "dir"},
                                                    {"--list", "2020", "--show", "07-01-2020"},
                                                    {"--calendar=foo", "07-01-2020"},
                                                    {"--calendar", "--list=2020"},
                                                    {"--png=day.png"},
                                                    {"--png=", "07-01-2020"},
                                                    {"--png=day.png", "07-01-2020", "dir"},
                                                    {"--png=day.png", "--show", "07-01-2020"},
                                                    {"--ascii", "07-01-2020"},
                                                    {"--list", "0000"},
                                                    {"--list", "2030-2020"},
                                                    {"--list", "12345"},
                                                    {"--region=ontario", "--list", "2020"},
                                                    {"--region=CA-ON", "--check", "a.toml"}}) {
    const Outcome outcome = preview(arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
  }
  // Asking for help is a success, and its text goes to standard output, not to the error stream.
  const Outcome help = preview({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: jubl-preview [--clear] [--calendar=table|rules] DATE [DIR]\n"));
}

}  // namespace
}  // namespace jubilaire
