/*
 * Checks the ASCII and ANSI lines of the movable holidays' bulletins, character by character where
 * a line is given whole and at both ends where it is not. Expected text is written as readable
 * UTF-8 and passed through `toCp437` before comparing, because the bulletins hold code page 437
 * bytes. ANSI lines may be cut in the middle of a screen row, with the cursor saved at the end of
 * one line and restored at the start of the next; `joinedStream` undoes those cuts so that row
 * starts can be searched for.
 */
#include "all_bulletins.h"
#include "ansi_screen.h"
#include "cp437.h"

#include <gtest/gtest.h>

namespace jubilaire {
namespace {

using Lines = std::vector<std::string> HolidayBulletin::*;

// A line given in readable text: whole, or by how it begins and ends.
struct GivenLine {
  const HolidayBulletin* bulletin;
  // A pointer to member, which lets one table cover both the ASCII and the ANSI list of a
  // bulletin.
  Lines list;
  std::size_t line;  // counted from 1
  // Holds the complete line when `whole` is set.
  std::string begins;
  // Left empty, it matches whatever the line ends with.
  std::string ends;
  bool whole = false;
};

// Keeps the address of `b`, so the bulletin has to outlive the table; the bulletin functions
// return references, not temporaries.
GivenLine whole(const HolidayBulletin& b, Lines list, std::size_t line, const std::string& text) {
  return {&b, list, line, text, "", true};
}

constexpr Lines ascii = &HolidayBulletin::asciiLines;
constexpr Lines ansi = &HolidayBulletin::ansiLines;

// Built in the test, with the bulletins.
// clang-format off
std::vector<GivenLine> givenLines() {
  // In the ANSI entries `\033[s` saves the cursor position and `\033[u` restores it. A line that
  // ends with the first is followed by one that begins with the second, so that drawing goes on
  // where it stopped even though a line break came between them.
  return {
    whole(easterBulletin(), ascii, 1, "                               ── Have a great ──"),
    whole(easterBulletin(), ascii, 2, ""),
    whole(easterBulletin(), ansi, 1,
          "\033[31C\033[0;36m─\033[1m─ \033[37mHave a great \033[36m─\033[0;36m─\033[2;1H\033[3;1H\033[8C\033[s"),
    {&easterBulletin(), ansi, 2, "\033[u\033[1;37m", ""},
    {&easterBulletin(), ansi, 3, "\033[4;1H\033[8C\033[36m", "\033[s"},
    {&easterBulletin(), ansi, 4, "\033[u", "\033[s"},
    {&easterBulletin(), ansi, 5, "\033[u", "\033[0m"},
    whole(victoriaDayBulletin(), ascii, 1, "             ┌─────────────────┐"),
    whole(victoriaDayBulletin(), ascii, 2, "           ┌─┤ Have a great... ├────────────────────────────────────┐"),
    whole(victoriaDayBulletin(), ascii, 3, "           │ └─────────────────┘                                    │"),
    {&victoriaDayBulletin(), ascii, 4, "           │ ", " │"},
    {&victoriaDayBulletin(), ascii, 7, "           │   ", "   │"},
    whole(victoriaDayBulletin(), ascii, 8, "           └────────────────────────────────────────────────────────┘"),
    whole(victoriaDayBulletin(), ansi, 1, "\033[255D\033[13C\033[0;32m┌─────────────────┐"),
    whole(victoriaDayBulletin(), ansi, 2,
          "\033[10C\033[31m│\033[32m┌─┤ \033[1;37mHave a great... \033[0;32m├────────────────────────────────────┐\033[31m│"),
    whole(victoriaDayBulletin(), ansi, 3, "\033[6C\\    \033[32m│ └─────────────────┘\033[36C│    \033[31m/"),
    {&victoriaDayBulletin(), ansi, 4, "\033[8C\033[1m\\ │\033[0;32m│ \033[1;37m", " \033[0;32m│\033[1;31m│ /"},
    {&victoriaDayBulletin(), ansi, 5, "\033[5C\033[0;31m─  \033[1m─ \033[33m·\033[0;32m│ \033[1m",
     "  \033[0;32m│\033[1;33m· \033[31m─  \033[0;31m─"},
    {&victoriaDayBulletin(), ansi, 6, "\033[8C\033[1m/ │\033[0;32m│  \033[1m", "   \033[0;32m│\033[1;31m│ \\"},
    {&victoriaDayBulletin(), ansi, 7, "\033[6C\033[0;31m/    \033[32m│   ", "   │    \033[31m\\"},
    whole(victoriaDayBulletin(), ansi, 8,
          "\033[10C│\033[32m└────────────────────────────────────────────────────────┘\033[31m│\033[0m"),
    whole(civicHolidayBulletin(), ascii, 1, "                                 Have a great"),
    {&civicHolidayBulletin(), ansi, 1, "\033[33C\033[0;1;36mHave a great\033[2;1H\033[13C\033[0;36m", "\033[s"},
    {&civicHolidayBulletin(), ansi, 2, "\033[u", "\033[s"},
    {&civicHolidayBulletin(), ansi, 3, "\033[u", "\033[s"},
    {&civicHolidayBulletin(), ansi, 4, "\033[u", "\033[0m"},
    whole(labourDayBulletin(), ascii, 1, "                                   Happy..."),
    {&labourDayBulletin(), ansi, 1, "\033[35C\033[0;31mHappy...\033[2;1H\033[15C\033[1m", "\033[s"},
    {&labourDayBulletin(), ansi, 2, "\033[u", ""},
    {&labourDayBulletin(), ansi, 3, "\033[4;1H\033[15C\033[0;31m", "\033[s"},
    {&labourDayBulletin(), ansi, 4, "\033[u", "\033[0m"},
    whole(thanksgivingBulletin(), ascii, 1, "                               ── Have a great ──"),
    whole(thanksgivingBulletin(), ascii, 2, ""),
    whole(thanksgivingBulletin(), ansi, 1,
          "\033[31C\033[0;31m─\033[1m─ \033[37mHave a great \033[31m─\033[0;31m─\033[2;1H\033[3;1H\033[11C\033[s"),
    {&thanksgivingBulletin(), ansi, 2, "\033[u\033[33m▀▀█▀▀ \033[31m", "\033[s"},
    {&thanksgivingBulletin(), ansi, 3, "\033[u", "\033[s"},
    {&thanksgivingBulletin(), ansi, 4, "\033[u", "\033[s"},
    {&thanksgivingBulletin(), ansi, 5, "\033[u", "\033[s"},
    {&thanksgivingBulletin(), ansi, 6, "\033[u", "\033[s"},
    whole(thanksgivingBulletin(), ansi, 7, "\033[u\033[0m"),
  };
}
// clang-format on

TEST(MovableLines, GivenLinesAreWrittenExactly) {
  for (const GivenLine& given : givenLines()) {
    // Picks the ASCII or ANSI list of this bulletin through the member pointer.
    const auto& lines = (*given.bulletin).*given.list;
    // Ends the test before a line past the end is read. `line` must be at least 1, as 0 would wrap
    // around in the index below.
    ASSERT_LE(given.line, lines.size());
    const std::string& line = lines[given.line - 1];
    const std::string where = "line " + std::to_string(given.line) + ": " + given.begins;
    if (given.whole) {
      EXPECT_EQ(line, toCp437(given.begins)) << where;
    } else {
      // Both ends are converted separately; the art between them is not compared here.
      EXPECT_TRUE(line.starts_with(toCp437(given.begins))) << where;
      EXPECT_TRUE(line.ends_with(toCp437(given.ends))) << where << " ... " << given.ends;
    }
  }
}

TEST(MovableLines, EachFormatHasItsLineCount) {
  // The three counts differ because the ANSI and RIP lines are cut independently of the ASCII
  // rows: Labour Day shows 5 rows from 4 ANSI lines.
  struct Count {
    const HolidayBulletin* bulletin;
    std::size_t ascii, ansi, rip;
  };
  for (const Count& c : {Count{&easterBulletin(), 5, 5, 4}, Count{&victoriaDayBulletin(), 8, 8, 3},
                         Count{&civicHolidayBulletin(), 4, 4, 2}, Count{&labourDayBulletin(), 5, 4, 4},
                         Count{&thanksgivingBulletin(), 5, 7, 5}}) {
    EXPECT_EQ(c.bulletin->asciiLines.size(), c.ascii) << readableText(c.bulletin->asciiLines[0]);
    EXPECT_EQ(c.bulletin->ansiLines.size(), c.ansi) << readableText(c.bulletin->asciiLines[0]);
    EXPECT_EQ(c.bulletin->ripLines.size(), c.rip) << readableText(c.bulletin->asciiLines[0]);
  }
}

// The stream that the packed lines were cut from.
std::string joinedStream(const std::vector<std::string>& lines) {
  std::string stream;
  for (const auto& line : lines) {
    // Save and restore are dropped only as a pair: `A\033[s` followed by `\033[uB` gives `AB`. A
    // restore with no save right before it, or a save with no restore after it, stays in the
    // stream.
    const bool bridged = stream.ends_with("\033[s") && line.starts_with("\033[u");
    // Both sequences are three bytes long, hence the 3 on either side.
    stream = bridged ? stream.substr(0, stream.size() - 3) + line.substr(3) : stream + line;
  }
  return stream;
}

TEST(MovableLines, PackedRowsBeginWithTheirPositionAndColour) {
  // Each start is an absolute move to column 1 of a row, a cursor forward over the indentation and
  // in most cases a colour. The row numbers are screen rows, not indexes into `ansiLines`.
  const std::vector<std::pair<const HolidayBulletin*, std::vector<std::string>>> rowStarts{
      {&easterBulletin(), {"\033[4;1H\033[8C\033[36m", "\033[5;1H\033[8C\033[0;36m"}},
      {&civicHolidayBulletin(), {"\033[3;1H\033[13C\033[1;34m", "\033[4;1H\033[13C\033[0;34m"}},
      {&labourDayBulletin(), {"\033[3;1H\033[15C", "\033[4;1H\033[15C\033[0;31m", "\033[5;1H\033[15C"}},
      {&thanksgivingBulletin(), {"\033[4;1H\033[13C\033[33m", "\033[5;1H\033[13C\033[33m"}},
  };
  for (const auto& [bulletin, starts] : rowStarts) {
    const std::string stream = joinedStream(bulletin->ansiLines);
    for (const auto& start : starts) {
      // Searched for in the joined stream because a row may begin in the middle of a line or
      // across a cut. Only presence is checked, not the order of the rows.
      EXPECT_NE(stream.find(toCp437(start)), std::string::npos) << readableText(bulletin->asciiLines[0]) << ": " << start;
    }
  }
}

TEST(MovableLines, EasterAndThanksgivingOpenAlike) {
  // Guards the `begin() + 2` below, which must not go past the end of the list.
  ASSERT_GE(thanksgivingBulletin().asciiLines.size(), 2u);
  // Compares the greeting and the empty line under it; the rows of art after them differ.
  EXPECT_EQ(std::vector(easterBulletin().asciiLines.begin(), easterBulletin().asciiLines.begin() + 2),
            std::vector(thanksgivingBulletin().asciiLines.begin(), thanksgivingBulletin().asciiLines.begin() + 2));
}

}  // namespace
}  // namespace jubilaire
