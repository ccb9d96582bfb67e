#include "bulletin_writer.h"
#include "colors.h"
#include "file_system.h"
#include "font_fixtures.h"
#include "holiday_table.h"
#include "pack_bulletin.h"
#include "scratch_directory.h"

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

INSTANTIATE_TEST_SUITE_P(EveryHolidayAndAPlainDay, BulletinGoldens, testing::ValuesIn(goldenSets()),
                         [](const testing::TestParamInfo<GoldenSet>& info) {
                           std::string name = info.param.name;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace jubilaire
