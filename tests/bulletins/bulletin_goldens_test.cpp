#include "bulletin_writer.h"
#include "file_system.h"
#include "holiday_table.h"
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

std::vector<GoldenSet> goldenSets() {
  std::vector<GoldenSet> sets;
  for (const HolidayEntry& holiday : builtInHolidays()) {
    sets.push_back({holiday.key, [&holiday](const Settings& settings) {
                      writeDayBulletins(systemFiles(), holiday.bulletin(2020), settings);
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
