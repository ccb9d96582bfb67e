#include "ansi_screen.h"
#include "bulletin_writer.h"
#include "colors.h"
#include "countdown.h"
#include "cp437.h"
#include "figlet_font.h"
#include "file_system.h"
#include "font_fixtures.h"
#include "holiday_calendar.h"
#include "holiday_pack.h"
#include "holiday_table.h"
#include "pack_bulletin.h"
#include "scratch_directory.h"
#include "thedraw_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

// One day's files as the writer makes them, under the settings given.
struct GoldenSet {
  std::string name;
  std::function<void(const Settings&)> write;
};

void PrintTo(const GoldenSet& set, std::ostream* os) { *os << set.name; }

// Pack holidays in a built-in style with its outline, a TheDraw colour font and
// a FIGlet font of lines, as the writer writes them on their days.
std::vector<std::pair<std::string, PackArt>> packGoldenArt() {
  static const LetterStyle colourFont = theDrawStyle(
      theDrawFont(
          {{2,
            {{'J', "\xDC\x0E\xDC\x1E\r\xDB\x06\xDF\x16", 2, 2}, {'O', "\xDB\x0B\xDB\x3B\r\xDF\x03\xDF\x03", 2, 2}}}}),
      0);
  static const LetterStyle figlet = figletStyle(figletFont());
  return {
      {"pack-fete-nationale",
       {.name = "Fête nationale",
        .headline = "Bonne",
        .words = "Fête nationale",
        .rowColours = {lightBlue, lightBlue, white, white, white},
        .headlineColour = white,
        .textColour = lightBlue,
        .textLines = {"du Québec", "", "à tous nos membres"},
        .outlineColour = blue}},
      {"pack-colour-font",
       {.name = "Joy Day", .headline = "A day of", .words = "JOJO", .style = &colourFont, .textLines = {"in colours"}}},
      {"pack-figlet-font",
       {.name = "Figlet Day",
        .headline = "",
        .words = "Ab Cd",
        .style = &figlet,
        .letterColours = {lightRed, yellow},
        .textLines = {"one", "two", "three", "four"}}},
  };
}

// The pack with every feature and the built-in holidays, read once.
struct EveryFeature {
  HolidayPacks packs = loadHolidayPacks(systemFiles(), {std::string(PACK_FIXTURES) + "/every-feature.toml"});
  HolidayCalendar calendar{Calendar::Rules, packs.holidays};
};

const EveryFeature& everyFeature() {
  static const EveryFeature pack;
  return pack;
}

// What JUBL writes with the pack on the date: its holiday, or the date and the
// countdown.
void writeWithThePack(const std::string& date, const Settings& settings) {
  const EveryFeature& pack = everyFeature();
  if (const HolidayEntry* holiday = pack.calendar.findHoliday(date)) {
    writeDayBulletins(systemFiles(), holiday->bulletin(std::stoi(date.substr(6))), settings);
  } else {
    writeNoHolidayBulletins(systemFiles(), settings, FixedClock(date, "12:00:00"), countdownLine(pack.calendar, date));
  }
}

// The board, letter art in each style with every colour and text key, drawn
// files in turn (an ANSI one alone in even years, all three in odd ones) and
// the countdown.
std::vector<GoldenSet> packGoldenSets() {
  const std::pair<const char*, const char*> days[] = {
      {"pack-board", "03-14-2027"},
      {"pack-letter-art", "06-12-2026"},
      {"pack-accented-letters", "05-25-2026"},
      {"pack-drawn-ansi-file", "07-03-2026"},
      {"pack-drawn-files", "07-05-2027"},
      {"pack-countdown", "06-01-2026"},
  };
  std::vector<GoldenSet> sets;
  for (const auto& [name, date] : days)
    sets.push_back({name, [date](const Settings& settings) { writeWithThePack(date, settings); }});
  return sets;
}

std::vector<GoldenSet> goldenSets() {
  std::vector<GoldenSet> sets;
  for (const HolidayEntry& holiday : builtInHolidays()) {
    sets.push_back({holiday.key, [&holiday](const Settings& settings) {
                      writeDayBulletins(systemFiles(), holiday.bulletin(2020), settings);
                    }});
  }
  for (const auto& [name, art] : packGoldenArt()) {
    sets.push_back({name, [art](const Settings& settings) {
                      writeDayBulletins(systemFiles(), {.lines = packBulletin(art)}, settings);
                    }});
  }
  sets.push_back({"no-holiday", [](const Settings& settings) {
                    writeNoHolidayBulletins(systemFiles(), settings, FixedClock("03-14-2007", "12:00:00"));
                  }});
  for (const GoldenSet& set : packGoldenSets()) sets.push_back(set);
  return sets;
}

// Each file written and the golden it must equal: the ASCII file is the same
// whatever the clear-screen answer.
const std::pair<const char*, const char*> goldenOfFile[] = {
    {"N.ASC", "ASCII.ASC"}, {"Y.ASC", "ASCII.ASC"}, {"N.ANS", "N.ANS"},
    {"Y.ANS", "Y.ANS"},     {"N.RIP", "N.RIP"},     {"Y.RIP", "Y.RIP"},
};

// Where two files part, for a message shorter than the files.
std::size_t firstDifference(const std::string& a, const std::string& b) {
  return std::ranges::mismatch(a, b).in1 - a.begin();
}

bool updatingGoldens() {
  const char* update = std::getenv("UPDATE_GOLDENS");
  return update && std::string(update) == "1";
}

std::string testName(const testing::TestParamInfo<GoldenSet>& info) {
  std::string name = info.param.name;
  std::ranges::replace(name, '-', '_');
  return name;
}

class BulletinGoldens : public testing::TestWithParam<GoldenSet> {};

// Byte for byte as in goldens/NAME/; with UPDATE_GOLDENS=1 the goldens are written.
TEST_P(BulletinGoldens, TheWrittenFilesAreTheGoldens) {
  ScratchDirectory scratch;
  GetParam().write({"N.ANS", "N.ASC", "N.RIP", "N"});
  GetParam().write({"Y.ANS", "Y.ASC", "Y.RIP", "Y"});
  const fs::path goldens = fs::path(BULLETIN_GOLDENS) / GetParam().name;
  if (updatingGoldens()) fs::create_directories(goldens);
  for (const auto& [file, golden] : goldenOfFile) {
    if (updatingGoldens()) putFile(goldens / golden, contentsOf(file));
    EXPECT_TRUE(fs::exists(goldens / golden)) << golden;
    const std::string written = contentsOf(file);
    const std::string expected = contentsOf(goldens / golden);
    EXPECT_TRUE(written == expected) << file << " is not " << golden << " from byte "
                                     << firstDifference(written, expected) << " on";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryHolidayAndAPlainDay, BulletinGoldens, testing::ValuesIn(goldenSets()), testName);

// A file's lines without their CR LF ends.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end == std::string::npos ? bytes.size() : end + 2;
  }
  return lines;
}

class PackScreens : public testing::TestWithParam<GoldenSet> {};

// On the caller's screen the pack's bulletins leave column 80 empty, as the
// plain text lines stay within 79 columns.
TEST_P(PackScreens, LeaveColumnEightyEmpty) {
  ScratchDirectory scratch;
  GetParam().write({"N.ANS", "N.ASC", "N.RIP", "N"});
  const AnsiScreen screen(linesOf(contentsOf("N.ANS")));
  for (int row = 1; row <= AnsiScreen::rows; ++row) EXPECT_EQ(screen.cell(row, 80).character, " ") << row;
  for (const std::string& line : linesOf(contentsOf("N.ASC"))) EXPECT_LE(line.size(), 79u) << line;
}

// Every character of the plain text stands in the same row and column of the
// caller's screen, the art included; the screen adds the colours. The board's
// art stands a row lower there, under its outline's top edge, as the built-in
// anniversary's does, and a sysop's own ANSI file is what it is.
class PackTextOnScreen : public testing::TestWithParam<GoldenSet> {};

TEST_P(PackTextOnScreen, StandsWhereThePlainTextHasIt) {
  ScratchDirectory scratch;
  GetParam().write({"N.ANS", "N.ASC", "N.RIP", "N"});
  const AnsiScreen screen(linesOf(contentsOf("N.ANS")));
  const std::vector<std::string> ascii = linesOf(contentsOf("N.ASC"));
  for (int row = 1; row <= static_cast<int>(ascii.size()); ++row) {
    const std::string& line = ascii[static_cast<std::size_t>(row - 1)];
    for (int column = 1; column <= static_cast<int>(line.size()); ++column) {
      const unsigned char byte = static_cast<unsigned char>(line[static_cast<std::size_t>(column - 1)]);
      if (byte == ' ') continue;
      EXPECT_EQ(screen.cell(row, column).character, glyphUtf8(byte)) << row << "," << column;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFeature, PackScreens, testing::ValuesIn(packGoldenSets()), testName);

std::vector<GoldenSet> textOnScreenSets() {
  std::vector<GoldenSet> sets = packGoldenSets();
  std::erase_if(sets,
                [](const GoldenSet& set) { return set.name == "pack-board" || set.name == "pack-drawn-ansi-file"; });
  return sets;
}

INSTANTIATE_TEST_SUITE_P(EveryFeature, PackTextOnScreen, testing::ValuesIn(textOnScreenSets()), testName);

}  // namespace
}  // namespace jubilaire
