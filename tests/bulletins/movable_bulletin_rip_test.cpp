/*
 * Pins the RIP lines of the movable holidays' bulletins to exact text, then checks that titles
 * split over two lines can be put together again. The first test compares whole lists, so a change
 * in the number of lines fails as well as a change in their text.
 */
#include "all_bulletins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jubilaire {
namespace {

struct RipCase {
  const char* name;
  // A function rather than an object, so the bulletin is fetched when the test runs and not while
  // this table is being set up.
  const HolidayBulletin& (*bulletin)();
  std::vector<std::string> lines;
};

// A doubled backslash in these literals is a single one in the line, and at the end of a line it
// means that the text continues on the next.
const RipCase ripCases[] = {
    {"Easter", easterBulletin,
     {"!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W|c09",
      "!|Y0A000500|@1901Easter Weekend|S0103|F1E0V09|F301909|F3X1909|F4Q1809",
      "!|F5J1809|F6J1D09|F7X1609|FAA1C09|FBD1A09|FC21K09|FD71G09|FEJ1A09",
      "!|FFL1A09|Y05000200|@1801Have A Great|#|#|#"}},
    {"VictoriaDay", victoriaDayBulletin,
     {"!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W|c0F",
      "!|Y05000600|@4K0BVictoria Day|c0A|@4I0CVictoria Day|c02|@4H0DVictoria \\",
      "Day|c0A|Y02000600|@4J0GHave A Great|c02|@4I0GHave A Great|#|#|#"}},
    {"CivicHoliday", civicHolidayBulletin,
     {"!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W|c01",
      "!|Y07000700|@2S0BCivic Holiday|c09|Y06000200|@3602Have A Great|#|#|#"}},
    {"LabourDay", labourDayBulletin,
     {"!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W|c01",
      "!|Y06000700|@2Y07L a b o r  D a y|c09|@2X08L a b o r  D a y|c03|@2W09L\\",
      " a b o r  D a y|c0B|@2V0AL a b o r  D a y|c0F|@2T0BL a b o r  D a y",
      "!|c09|Y06000100|@360AHappy...|#|#|#"}},
    {"Thanksgiving", thanksgivingBulletin,
     {"!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W|c06",
      "!|Y0A000500|@2V03Thanksgiving|S0404|F3D0X06|S0504|F491E06|S0404",
      "!|F5R1A06|S0504|F6B1D06|S0404|F7J1O06|S0504|F8U1B06|S0404|F9S1B06",
      "!|S0504|FAI0Y06|FAI1J06|S0404|FBE2506|S0504|FC30Z06|FC31J06|S0404",
      "!|FCK1E06|S0504|FE52406|c04|Y06000200|@2V02Have A Great|#|#|#"}},
};

TEST(MovableRip, LinesAreWrittenExactly) {
  for (const RipCase& c : ripCases) {
    EXPECT_EQ(c.bulletin().ripLines, c.lines) << c.name;
  }
}

// A continued line carries on the text of the one before it, so joining
// the two must give back the title whole.
std::string joinContinuations(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    // Looks at the end of the text joined so far: a trailing backslash is removed and the next
    // line follows directly, while other lines are kept apart by a newline. Blanks are left alone,
    // so `Victoria \` and `Day` give `Victoria Day`, and `L\` and ` a b o r` give `L a b o r`.
    if (!joined.empty() && joined.back() == '\\') {
      joined.pop_back();
    } else if (!joined.empty()) {
      joined += '\n';
    }
    joined += line;
  }
  return joined;
}

TEST(MovableRip, ContinuedTitlesReadWhole) {
  const std::string victoria = joinContinuations(victoriaDayBulletin().ripLines);
  // The position before the title and the colour command after it single out the split copy, as
  // the same title is drawn several times.
  EXPECT_NE(victoria.find("|@4H0DVictoria Day|c0A"), std::string::npos);
  const std::string labour = joinContinuations(labourDayBulletin().ripLines);
  EXPECT_NE(labour.find("|@2W09L a b o r  D a y|c0B"), std::string::npos);
}

}  // namespace
}  // namespace jubilaire
