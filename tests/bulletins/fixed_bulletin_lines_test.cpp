/*
 * Pins the exact output of several bulletins by comparing their ASCII, ANSI and RIP lines with
 * literals, whole where the text is short and by start and end where art fills the middle. Lines
 * mostly pass through readable() first, so that expectations can be written in UTF-8 and widths
 * counted in screen cells. Two bulletins need more: the anniversary outline is replayed on an
 * AnsiScreen, and the packed New Year's lines are joined into one stream before they are searched.
 * The board's address comes from a shared header, so one test checks that it still fits the lines
 * built around it.
 */
#include "all_bulletins.h"
#include "ansi_screen.h"
#include "support_board.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

namespace jubilaire {
namespace {

std::vector<std::string> readable(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    out.push_back(readableText(line));
  }
  return out;
}

// Expects text that has been through readableText. It counts cells, not bytes: "┌" is one cell but
// three bytes in UTF-8.
std::size_t width(const std::string& readableLine) { return textCells(readableLine).size(); }

std::vector<std::size_t> widths(const std::vector<std::string>& readableLines) {
  std::vector<std::size_t> out;
  for (const auto& line : readableLines) {
    out.push_back(width(line));
  }
  return out;
}

// The RIP lists checked here open with this, with "|c0C" appended for Remembrance Day and Canada
// Day.
const std::string frameLine = "!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W";
const std::string location(supportBoardLocation);
const std::string phone(supportBoardPhone);
// These 45 characters leave 35 of an 80-column line for the address and its separator.
const std::string services = ", Online Games/Graphic Related Messages/Files";

TEST(AnniversaryBulletin, GivenLines) {
  const auto ascii = readable(anniversaryBulletin().asciiLines);
  const auto ansi = readable(anniversaryBulletin().ansiLines);
  // ASSERT, not EXPECT, because the fixed indexes below would read past the end of a shorter
  // vector. The ANSI form has two lines more than the ASCII one, for the top and bottom of the
  // outline.
  ASSERT_EQ(ascii.size(), 7u);
  ASSERT_EQ(ansi.size(), 9u);
  EXPECT_EQ(ascii[0], "  Anniversary of...");
  EXPECT_EQ(ascii[6], location + ": " + phone + services);
  // Moving 255 columns left stops at the screen's edge, so the two columns forward lead to column
  // 3 wherever the cursor was before.
  EXPECT_EQ(ansi[0], "\033[255D\033[2C\033[0;36mAnniversary of...");
  EXPECT_TRUE(ansi[1].starts_with(" \033[34m▄"));
  for (std::size_t line = 2; line < 7; ++line) {
    // No colour command precedes the outline's mark, so it takes the colour in force at the end of
    // the previous line. The bottom of the outline, checked next, holds no escape sequence at all
    // and depends on this in the same way.
    EXPECT_TRUE(ansi[line].starts_with("█ \033[1;37m")) << ansi[line];
  }
  EXPECT_EQ(ansi[7].find('\033'), std::string::npos);
  EXPECT_EQ(ansi[8], "\033[36m" + location + " " + phone + services + "\033[0m");
  // A backslash at the end of a line continues a RIP command on the next one, which is why " &
  // Files" starts without "!|".
  EXPECT_EQ(readable(anniversaryBulletin().ripLines),
            (std::vector<std::string>{
                frameLine,
                "!|=00000001|c09|Y0A000500|@1H01Northgable BBS|S0601|F1P1809|FEQ1N09",
                "!|F2U1D09|FDK1I09|F3X1F09|FCE1I09|F4Q1A09|FA41P09|F5B1D09|F9K1I09",
                "!|F6X2209|F8I1D09|F7X1N09|c01|Y02000600|@2V0HAnniversary of|Y02000500",
                "!|@1A2H" + location + "  " + phone + "  - Graphic Related Messages\\",
                " & Files|#|#|#",
            }));
}

TEST(AnniversaryBulletin, ArtRowsStartInColumnTwoWithinSeventyNine) {
  const auto ascii = readable(anniversaryBulletin().asciiLines);
  for (std::size_t line = 1; line < 6; ++line) {
    // An index of 1 means a blank in column one and a mark in column two; a mark in column one
    // gives 0 and two blanks give npos. substr may cut a multi-byte mark after its first byte,
    // which is still not a blank.
    EXPECT_EQ(ascii[line].substr(0, 2).find_first_not_of(' '), 1u) << ascii[line];
    EXPECT_LE(width(ascii[line]), 79u) << ascii[line];
  }
  EXPECT_LE(width(ascii[6]), 80u);
}

// The marks of a screen row from `first` to `last`, and nothing after them.
std::string marks(const AnsiScreen& screen, int row, int first, int last) {
  // Columns count from 1 and cells from 0, and `last` must not exceed the number of cells in the
  // row.
  const auto cells = textCells(screen.rowText(row));
  std::string out;
  for (int column = first; column <= last; ++column) {
    out += cells[column - 1];
  }
  return out;
}

TEST(AnniversaryBulletin, OutlineClosesAroundTheLetters) {
  const AnsiScreen screen(anniversaryBulletin().ansiLines);
  const std::string top = marks(screen, 2, 2, 79);
  // The bottom closes at column 76, three short of the top, because the right side slants inwards
  // on its way down.
  const std::string bottom = marks(screen, 8, 2, 76);
  EXPECT_TRUE(top.starts_with("▄▀") && top.ends_with("▀▄")) << top;
  EXPECT_TRUE(bottom.starts_with("▀▄") && bottom.ends_with("▄▀")) << bottom;
  EXPECT_EQ(top.find(' '), std::string::npos);
  EXPECT_EQ(bottom.find(' '), std::string::npos);
  EXPECT_EQ(marks(screen, 8, 77, 80), "    ");
  for (int row = 3; row <= 7; ++row) {
    EXPECT_EQ(marks(screen, row, 1, 2), "█ ") << row;
    // The blanks after the outline have to go before the end of the row can be compared.
    const std::string end = trimTrailingBlanks(screen.rowText(row));
    // A row ending in "▄▀" is one where the right side steps in; the others end in a plain
    // upright.
    EXPECT_TRUE(end.ends_with(" █") || end.ends_with(" ▄▀")) << end;
    EXPECT_TRUE(width(end) == 78 || width(end) == 79) << end;
  }
}

// The screen columns of a row that hold `mark`.
std::vector<int> columnsOf(const AnsiScreen& screen, int row, const std::string& mark) {
  const auto cells = textCells(screen.rowText(row));
  std::vector<int> columns;
  for (int column = 1; column <= static_cast<int>(cells.size()); ++column) {
    if (cells[column - 1] == mark) {
      columns.push_back(column);
    }
  }
  return columns;
}

// The outline turns down between the letter groups, passes between them on
// every letter row and turns up again under them.
TEST(AnniversaryBulletin, OutlineDividesTheLetterGroups) {
  const AnsiScreen screen(anniversaryBulletin().ansiLines);
  // The top begins with "▄▀" and ends with "▀▄", so its first and last "▄" are the corners and the
  // one between them is the divider. Any other count would make turnsDown[1] meaningless, hence
  // the ASSERT.
  const auto turnsDown = columnsOf(screen, 2, "▄");
  ASSERT_EQ(turnsDown.size(), 3u);
  const int divider = turnsDown[1];
  // The bottom mirrors the top: "▀" stands in its corners, at columns 2 and 76, and in the
  // divider's column.
  EXPECT_EQ(columnsOf(screen, 8, "▀"), (std::vector<int>{2, divider, 76}));
  for (int row = 3; row <= 7; ++row) {
    EXPECT_EQ(marks(screen, row, divider - 1, divider + 1), " █ ") << row;
    // The letter rows switch to "1;37" after their first mark, so the colour has to change back to
    // 1, which is SGR 34, for the divider.
    EXPECT_EQ(screen.cell(row, divider).foreground, 1) << row;
  }
}

TEST(SupportBoard, AddressFitsItsLines) {
  // The limit follows from the ASCII line: 33 for location and phone, 2 for ": " and 45 for the
  // services make 80.
  EXPECT_LE(location.size() + phone.size(), 33u);
  const std::string& rip = anniversaryBulletin().ripLines[4];
  // Drops the 7 characters of "!|@1A2H" and the closing backslash, hence size() - 8, then adds the
  // 8 characters of " & Files" from the continuation line.
  const std::string text = rip.substr(7, rip.size() - 8) + anniversaryBulletin().ripLines[5].substr(0, 8);
  EXPECT_EQ(text, location + "  " + phone + "  - Graphic Related Messages & Files");
  // 46 is the command's "1A" in base 36, where the text starts. With the longest address allowed
  // above, the text has 71 characters, which gives 46 + 7.8 * 71 = 599.8.
  EXPECT_LT(46 + 7.8 * static_cast<double>(text.size()), 634.0);
}

TEST(RemembranceDayBulletin, GivenLines) {
  const auto ascii = readable(remembranceDayBulletin().asciiLines);
  const auto ansi = readable(remembranceDayBulletin().ansiLines);
  // Two blanks, a corner, 74 rules and a corner make the 78 cells expected of each line below.
  const std::string rule = repeated("─", 74);
  ASSERT_EQ(ascii.size(), 6u);
  ASSERT_EQ(ansi.size(), 6u);
  EXPECT_EQ(ascii[0], "  ┌" + rule + "┐");
  EXPECT_EQ(ascii[5], "  └" + rule + "┘");
  // The line goes back to a black background before it ends, so that the two leading blanks of the
  // next line are not painted red.
  EXPECT_EQ(ansi[0], "\033[255D\033[2C\033[0;1;31;41m┌" + rule + "┐\033[40m");
  EXPECT_EQ(ansi[5], "  \033[41m└" + rule + "┘\033[0m");
  for (std::size_t line = 1; line < 5; ++line) {
    EXPECT_TRUE(ascii[line].starts_with("  │ ") && ascii[line].ends_with(" │")) << ascii[line];
    // These rows name no foreground: the bright red set in the first line carries through them.
    // substr(2) drops the two leading blanks, one byte each, which the ANSI line writes before its
    // background colour.
    EXPECT_EQ(ansi[line], "  \033[41m" + ascii[line].substr(2) + "\033[40m");
  }
  EXPECT_EQ(widths(ascii), std::vector<std::size_t>(6, 78));
  EXPECT_EQ(readable(remembranceDayBulletin().ripLines),
            (std::vector<std::string>{
                frameLine + "|c0C",
                "!|Y07000600|@1O0JRememberance Day|c04|@1M0KRememberance Day|#|#|#",
            }));
}

TEST(SeasonsGreetingsBulletin, GivenLines) {
  const auto ascii = readable(seasonsGreetingsBulletin().asciiLines);
  const auto ansi = readable(seasonsGreetingsBulletin().ansiLines);
  // Comparing whole vectors also fixes the number of lines at four.
  EXPECT_EQ(widths(ascii), (std::vector<std::size_t>{76, 77, 77, 76}));
  ASSERT_EQ(ansi.size(), 4u);
  EXPECT_TRUE(ansi[0].starts_with("\033[2C\033[0;1;31m▄"));
  // This row names no intensity and keeps the bold of the first row. The next one drops it with
  // "0;31", so the upper two rows are bright and the lower two dark.
  EXPECT_TRUE(ansi[1].starts_with(" \033[31m█"));
  EXPECT_TRUE(ansi[2].starts_with(" \033[0;31m▄"));
  EXPECT_TRUE(ansi[3].starts_with("  \033[31m▀"));
  EXPECT_TRUE(ansi[3].ends_with("\033[0m"));
  EXPECT_EQ(readable(seasonsGreetingsBulletin().ripLines),
            (std::vector<std::string>{
                frameLine,
                "!|=00000001|c04|Y04000800|@0E01Seasons Greetings|S0102|F161C04|F1K1A04",
                "!|F161M04|F0V1104|F0X2604|F142404|F130V04|F1X1S04|F222404|F261L04",
                "!|F2C1I04|F2D1F04|F2Q1Z04|F2S2504|F2X1W04|F391P04|F3C2304|F431Z04",
                "!|F3T1M04|F411L04|F4A1Z04|F4S2304|F4Z2404|F531S04|F5E1H04|F5Z2304",
                "!|F6F1G04|F6J1H04|F7A1Z04|F701M04|F781L04|F7H1Z04|F931Y04|F931404",
                "!|F9T0Y04|F9W0W04|F9X1L04|F9Y1T04|F9X2204|FA21J04|FA32404|FA71Q04",
                "!|FAL2404|FAP2304|FB01D04|FBD1S04|FBI2404|FBM1L04|FBS1I04|FBT1F04",
                "!|FC71S04|FCC2404|FCG1L04|FCM1I04|FCN1F04|FD62304|FDB2404|FDO1F04",
                "!|FDR1F04|FDT2304|FED2304|FET1G04|FEX1H04|FFH2304|FFN2K04|FFP1R04",
                "!|FFP2O04|FG01H04|FGS1Z04|FGI1M04|FGQ1L04|FGZ1Z04|#|#|#",
            }));
}

TEST(NewYearsDayBulletin, GivenLines) {
  const auto ascii = readable(newYearsDayBulletin().asciiLines);
  ASSERT_EQ(ascii.size(), 5u);
  EXPECT_EQ(ascii[0], std::string(34, ' ') + "── Happy ──");
  // The first width is the 34 blanks plus the 11 cells of the greeting.
  EXPECT_EQ(widths(ascii), (std::vector<std::size_t>{45, 72, 71, 70, 70}));
  EXPECT_EQ(readable(newYearsDayBulletin().ripLines),
            (std::vector<std::string>{
                frameLine,
                "!|=00000001|c0F|Y06000700|@3A06New Years Day|c0D|@3907New Years Day",
                "!|c05|@3708New Years Day|c0D|Y06000200|@4I05Happy...|c05|@4G06Happy...",
                "!|#|#|#",
            }));
}

// A cut inside a row is bridged by saving and restoring the cursor; any other
// line starts a screen row of its own.
TEST(NewYearsDayBulletin, PackedIntoFiveLinesOfAtMostEightyBytes) {
  const auto& lines = newYearsDayBulletin().ansiLines;
  ASSERT_EQ(lines.size(), 5u);
  // Collects the stream without the save and restore at each cut, so that text split between two
  // lines can be found whole.
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 80u) << i;
    if (i > 0) {
      const bool bridged = lines[i].starts_with("\033[u");
      EXPECT_EQ(lines[i - 1].ends_with("\033[s"), bridged) << i;
      EXPECT_TRUE(bridged || lines[i].starts_with("\033[")) << i;
      // The restore and the save are three bytes each. This skips the restore, and the resize
      // below takes off the save, for the first line too.
      joined += lines[i].substr(bridged ? 3 : 0);
    } else {
      joined += lines[i];
    }
    joined.resize(joined.ends_with("\033[s") ? joined.size() - 3 : joined.size());
  }
  const std::string text = readableText(joined);
  // The second row is reached by "\033[2;1H" and not by a line break, so where the stored lines
  // end has no bearing on the screen rows.
  EXPECT_TRUE(text.starts_with("\033[34C\033[0;35m─\033[1m─ \033[37mHappy \033[35m─\033[0;35m─\033[2;1H\033[9C\033[1m▄"));
  const auto row3 = text.find("\033[3;1H\033[9C█");
  const auto row4 = text.find("\033[4;1H\033[9C\033[0;35m█");
  const auto row5 = text.find("\033[5;1H\033[9C▀");
  // npos is the largest std::size_t, so a missing row 3 or row 4 already breaks the ascending
  // order; row 5 has to be tested for it separately.
  EXPECT_TRUE(row3 != std::string::npos && row3 < row4 && row4 < row5 && row5 != std::string::npos);
  EXPECT_TRUE(text.ends_with("\033[0m"));
}

TEST(CanadaDayBulletin, GivenLines) {
  const auto ascii = readable(canadaDayBulletin().asciiLines);
  const auto ansi = readable(canadaDayBulletin().ansiLines);
  ASSERT_EQ(ascii.size(), 5u);
  ASSERT_EQ(ansi.size(), 5u);
  // The parts add up to the first width below: 13 + 1 + 19 + 14 + 20 + 1 = 68.
  EXPECT_EQ(ascii[0], "             ┌" + repeated("─", 19) + " Have a happy " + repeated("─", 20) + "┐");
  EXPECT_EQ(widths(ascii), (std::vector<std::size_t>{68, 68, 68, 67, 67}));
  const std::vector<std::pair<std::string, std::string>> asciiFrame{
      {"             │┌  ▄", " ┐│"}, {"             └┤ █", "  ├┘"}, {"              │ █", "   │"},
      {"              └  ▀", "   ┘"}};
  // The same frame parts as in asciiFrame, with the indent as a cursor forward. The left side uses
  // the colour left by the line before, while the right side needs "0;31" to drop the bold of the
  // letters.
  const std::vector<std::pair<std::string, std::string>> ansiFrame{
      {"\033[13C│┌  \033[1m▄", "\033[0;31m┐│"}, {"\033[13C└┤ \033[1m█", "\033[0;31m├┘"},
      {"\033[14C│ \033[1m█", "\033[0;31m│"}, {"\033[14C└  \033[1m▀", "\033[0;31m┘\033[0m"}};
  for (std::size_t row = 0; row < 4; ++row) {
    EXPECT_TRUE(ascii[row + 1].starts_with(asciiFrame[row].first)) << ascii[row + 1];
    EXPECT_TRUE(ascii[row + 1].ends_with(asciiFrame[row].second)) << ascii[row + 1];
    EXPECT_TRUE(ansi[row + 1].starts_with(ansiFrame[row].first)) << ansi[row + 1];
    EXPECT_TRUE(ansi[row + 1].ends_with(ansiFrame[row].second)) << ansi[row + 1];
  }
  EXPECT_EQ(ansi[0], "\033[255D\033[13C\033[0;31m┌" + repeated("─", 19) + " \033[37mHave a happy \033[31m" +
                         repeated("─", 20) + "┐");
  EXPECT_EQ(readable(canadaDayBulletin().ripLines),
            (std::vector<std::string>{
                frameLine + "|c0C",
                "!|Y0A000500|@3C01Canada Day|S0604|F3X0X0C|F53180C|F66180C|F6Y160C",
                "!|F82190C|F96180C|FAZ0U0C|FC8160C|FD9200C|#|#|#",
            }));
}

}  // namespace
}  // namespace jubilaire
