/*
 * Pins the text, widths and colour codes of five holiday bulletins against values written out by
 * hand. Lines are mostly turned into readable text first, so that the box and block characters can
 * be written as they look. Some tests compare the ASCII and ANSI lines themselves; the outline
 * tests feed the ANSI lines to AnsiScreen and look at the cells it ends up with. The anniversary
 * tests build their address line from the support board constants, so a change there moves the
 * expected text too, within the limits on length tested here.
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

// Counts cells, not bytes: "─" takes three bytes in UTF-8 but one column.
std::size_t width(const std::string& readableLine) { return textCells(readableLine).size(); }

std::vector<std::size_t> widths(const std::vector<std::string>& readableLines) {
  std::vector<std::size_t> out;
  for (const auto& line : readableLines) {
    out.push_back(width(line));
  }
  return out;
}

// Copied into strings because a string_view cannot be joined to a string with +.
const std::string location(supportBoardLocation);
const std::string phone(supportBoardPhone);
const std::string services = ", Online Games/Graphic Related Messages/Files";

TEST(AnniversaryBulletin, GivenLines) {
  const auto ascii = readable(anniversaryBulletin().asciiLines);
  const auto ansi = readable(anniversaryBulletin().ansiLines);
  ASSERT_EQ(ascii.size(), 7u);
  ASSERT_EQ(ansi.size(), 9u);
  EXPECT_EQ(ascii[0], "  Anniversary of...");
  EXPECT_EQ(ascii[6], location + ": " + phone + services);
  EXPECT_EQ(ansi[0], "\033[255D\033[2C\033[0;36mAnniversary of...");
  // No reset comes before the blue here: the line before left plain cyan in force, so the colour
  // code alone is enough. The lines depend on one another in this way and must be sent in order.
  EXPECT_TRUE(ansi[1].starts_with(" \033[34m▄"));
  for (std::size_t line = 2; line < 7; ++line) {
    EXPECT_TRUE(ansi[line].starts_with("█ \033[1;37m")) << ansi[line];
  }
  // The line that closes the outline holds no escape code and is drawn in whatever colour the line
  // before leaves in force.
  EXPECT_EQ(ansi[7].find('\033'), std::string::npos);
  EXPECT_EQ(ansi[8], "\033[36m" + location + " " + phone + services + "\033[0m");
}

TEST(AnniversaryBulletin, ArtRowsStartInColumnTwoWithinSeventyNine) {
  const auto ascii = readable(anniversaryBulletin().asciiLines);
  for (std::size_t line = 1; line < 6; ++line) {
    // The first two bytes must be a blank and something else. Looking at bytes works although the
    // art is UTF-8, since the leading byte of a block character is not a blank.
    EXPECT_EQ(ascii[line].substr(0, 2).find_first_not_of(' '), 1u) << ascii[line];
    EXPECT_LE(width(ascii[line]), 79u) << ascii[line];
  }
  // The location has 20 characters, the phone number 12, the colon and blank 2 and the services
  // 45, which makes 79. The greatest length allowed for location and phone, 33, gives exactly 80.
  EXPECT_LE(width(ascii[6]), 80u);
}

// The marks of a screen row from `first` to `last`, and nothing after them.
std::string marks(const AnsiScreen& screen, int row, int first, int last) {
  const auto cells = textCells(screen.rowText(row));
  std::string out;
  // Columns count from 1 and the index is not checked, so the row's text must hold at least `last`
  // cells.
  for (int column = first; column <= last; ++column) {
    out += cells[column - 1];
  }
  return out;
}

TEST(AnniversaryBulletin, OutlineClosesAroundTheLetters) {
  const AnsiScreen screen(anniversaryBulletin().ansiLines);
  const std::string top = marks(screen, 2, 2, 79);
  // The bottom edge ends at column 76, three short of the top edge, so the right side has to step
  // inwards on its way down.
  const std::string bottom = marks(screen, 8, 2, 76);
  EXPECT_TRUE(top.starts_with("▄▀") && top.ends_with("▀▄")) << top;
  EXPECT_TRUE(bottom.starts_with("▀▄") && bottom.ends_with("▄▀")) << bottom;
  EXPECT_EQ(top.find(' '), std::string::npos);
  EXPECT_EQ(bottom.find(' '), std::string::npos);
  EXPECT_EQ(marks(screen, 8, 77, 80), "    ");
  for (int row = 3; row <= 7; ++row) {
    EXPECT_EQ(marks(screen, row, 1, 2), "█ ") << row;
    const std::string end = trimTrailingBlanks(screen.rowText(row));
    // The right side either runs straight down or steps inwards with "▄▀"; the blank before it
    // keeps it clear of the letters.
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
  // The top edge has "▄" at its two corners, columns 2 and 79, and once between them where the
  // divider starts. The size must be asserted before the middle one is read.
  const auto turnsDown = columnsOf(screen, 2, "▄");
  ASSERT_EQ(turnsDown.size(), 3u);
  const int divider = turnsDown[1];
  // The bottom edge mirrors this with "▀", and the divider must come out in the same column as at
  // the top.
  EXPECT_EQ(columnsOf(screen, 8, "▀"), (std::vector<int>{2, divider, 76}));
  for (int row = 3; row <= 7; ++row) {
    EXPECT_EQ(marks(screen, row, divider - 1, divider + 1), " █ ") << row;
    EXPECT_EQ(screen.cell(row, divider).foreground, 1) << row;
  }
}

TEST(SupportBoard, AddressFitsItsLines) {
  EXPECT_LE(location.size() + phone.size(), 33u);
  const std::string& rip = anniversaryBulletin().ripLines[4];
  // The address runs over two RIP lines. The first gives what follows its first 7 characters, less
  // its last character: of 80 characters, substr(7, 72) takes those at 7 to 78. The second line
  // gives its first 8.
  const std::string text = rip.substr(7, rip.size() - 8) + anniversaryBulletin().ripLines[5].substr(0, 8);
  EXPECT_EQ(text, location + "  " + phone + "  - Graphic Related Messages & Files");
  // With the present address the text has 20 + 2 + 12 + 36 = 70 characters, and 46 + 7.8 x 70 =
  // 592 stays below 634.
  EXPECT_LT(46 + 7.8 * static_cast<double>(text.size()), 634.0);
}

TEST(RemembranceDayBulletin, GivenLines) {
  const auto ascii = readable(remembranceDayBulletin().asciiLines);
  const auto ansi = readable(remembranceDayBulletin().ansiLines);
  const std::string rule = repeated("─", 74);
  ASSERT_EQ(ascii.size(), 6u);
  ASSERT_EQ(ansi.size(), 6u);
  EXPECT_EQ(ascii[0], "  ┌" + rule + "┐");
  EXPECT_EQ(ascii[5], "  └" + rule + "┘");
  EXPECT_EQ(ansi[0], "\033[255D\033[2C\033[0;1;31;41m┌" + rule + "┐\033[40m");
  EXPECT_EQ(ansi[5], "  \033[41m└" + rule + "┘\033[0m");
  for (std::size_t line = 1; line < 5; ++line) {
    EXPECT_TRUE(ascii[line].starts_with("  │ ") && ascii[line].ends_with(" │")) << ascii[line];
    // Each line turns the red background on after its indentation and off at its end, so that only
    // the box is painted. The bright red of the frame is set once, on the first line, and carries
    // on to the last.
    EXPECT_EQ(ansi[line], "  \033[41m" + ascii[line].substr(2) + "\033[40m");
  }
  EXPECT_EQ(widths(ascii), std::vector<std::size_t>(6, 78));
}

TEST(SeasonsGreetingsBulletin, GivenLines) {
  const auto ascii = readable(seasonsGreetingsBulletin().asciiLines);
  const auto ansi = readable(seasonsGreetingsBulletin().ansiLines);
  EXPECT_EQ(widths(ascii), (std::vector<std::size_t>{76, 77, 77, 76}));
  ASSERT_EQ(ansi.size(), 4u);
  EXPECT_TRUE(ansi[0].starts_with("\033[2C\033[0;1;31m▄"));
  EXPECT_TRUE(ansi[1].starts_with(" \033[31m█"));
  // Bright is in force from the rows above, so plain red needs the reset in front of it.
  EXPECT_TRUE(ansi[2].starts_with(" \033[0;31m▄"));
  EXPECT_TRUE(ansi[3].starts_with("  \033[31m▀"));
  EXPECT_TRUE(ansi[3].ends_with("\033[0m"));
}

TEST(NewYearsDayBulletin, GivenLines) {
  const auto ascii = readable(newYearsDayBulletin().asciiLines);
  ASSERT_EQ(ascii.size(), 5u);
  EXPECT_EQ(ascii[0], std::string(34, ' ') + "── Happy ──");
  // The headline is 34 blanks and 11 cells, hence 45.
  EXPECT_EQ(widths(ascii), (std::vector<std::size_t>{45, 72, 71, 70, 70}));
}

// A cut inside a row is bridged by saving and restoring the cursor; any other
// line starts a screen row of its own.
TEST(NewYearsDayBulletin, PackedIntoFiveLinesOfAtMostEightyBytes) {
  // These lines stay as stored, since the limit of 80 is on bytes with the escape codes counted
  // in.
  const auto& lines = newYearsDayBulletin().ansiLines;
  ASSERT_EQ(lines.size(), 5u);
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 80u) << i;
    if (i > 0) {
      const bool bridged = lines[i].starts_with("\033[u");
      EXPECT_EQ(lines[i - 1].ends_with("\033[s"), bridged) << i;
      EXPECT_TRUE(bridged || lines[i].starts_with("\033[")) << i;
      joined += lines[i].substr(bridged ? 3 : 0);
    } else {
      joined += lines[i];
    }
    // Taking off the save here and the restore above, three bytes each, leaves the stream as if it
    // had never been cut. Text split between two lines can then be found whole.
    joined.resize(joined.ends_with("\033[s") ? joined.size() - 3 : joined.size());
  }
  const std::string text = readableText(joined);
  EXPECT_TRUE(
      text.starts_with("\033[34C\033[0;35m─\033[1m─ \033[37mHappy \033[35m─\033[0;35m─\033[2;1H\033[9C\033[1m▄"));
  const auto row3 = text.find("\033[3;1H\033[9C█");
  const auto row4 = text.find("\033[4;1H\033[9C\033[0;35m█");
  const auto row5 = text.find("\033[5;1H\033[9C▀");
  // npos is the greatest value, so a missing fifth row would pass the order check by itself and
  // needs its own test.
  EXPECT_TRUE(row3 != std::string::npos && row3 < row4 && row4 < row5 && row5 != std::string::npos);
  EXPECT_TRUE(text.ends_with("\033[0m"));
}

TEST(CanadaDayBulletin, GivenLines) {
  const auto ascii = readable(canadaDayBulletin().asciiLines);
  const auto ansi = readable(canadaDayBulletin().ansiLines);
  ASSERT_EQ(ascii.size(), 5u);
  ASSERT_EQ(ansi.size(), 5u);
  // The top edge is 13 + 1 + 19 + 14 + 20 + 1 = 68 cells wide.
  EXPECT_EQ(ascii[0], "             ┌" + repeated("─", 19) + " Have a happy " + repeated("─", 20) + "┐");
  EXPECT_EQ(widths(ascii), (std::vector<std::size_t>{68, 68, 68, 67, 67}));
  const std::vector<std::pair<std::string, std::string>> asciiFrame{{"             │┌  ▄", " ┐│"},
                                                                    {"             └┤ █", "  ├┘"},
                                                                    {"              │ █", "   │"},
                                                                    {"              └  ▀", "   ┘"}};
  // The letters between the two sides are bright, so the right side starts with a reset to get
  // back to the frame's plain red. The left side needs no code, as plain red is still in force
  // from the line before.
  const std::vector<std::pair<std::string, std::string>> ansiFrame{{"\033[13C│┌  \033[1m▄", "\033[0;31m┐│"},
                                                                   {"\033[13C└┤ \033[1m█", "\033[0;31m├┘"},
                                                                   {"\033[14C│ \033[1m█", "\033[0;31m│"},
                                                                   {"\033[14C└  \033[1m▀", "\033[0;31m┘\033[0m"}};
  for (std::size_t row = 0; row < 4; ++row) {
    EXPECT_TRUE(ascii[row + 1].starts_with(asciiFrame[row].first)) << ascii[row + 1];
    EXPECT_TRUE(ascii[row + 1].ends_with(asciiFrame[row].second)) << ascii[row + 1];
    EXPECT_TRUE(ansi[row + 1].starts_with(ansiFrame[row].first)) << ansi[row + 1];
    EXPECT_TRUE(ansi[row + 1].ends_with(ansiFrame[row].second)) << ansi[row + 1];
  }
  EXPECT_EQ(ansi[0], "\033[255D\033[13C\033[0;31m┌" + repeated("─", 19) + " \033[37mHave a happy \033[31m" +
                         repeated("─", 20) + "┐");
}

}  // namespace
}  // namespace jubilaire
