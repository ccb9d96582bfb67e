/*
 * Checks the start-up box and the status lines by reading back the cells of a Console after they
 * are drawn. Expected text is written in UTF-8 and goes through toCp437 first, which leaves one
 * byte for each screen cell, so that byte counts can be compared with column counts. The status
 * line tests draw the box first, because the lines are written inside it and its cells show around
 * them.
 */
#include "startup_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp437.h"
#include "screen_text.h"
#include "utf8_cells.h"

namespace jubilaire {
namespace {

std::string blanks(int count) { return std::string(count, ' '); }

// Rows, columns, foreground on blue, and the content read from left to right.
struct Span {
  int firstRow, lastRow, firstColumn, lastColumn, foreground;
  std::string content;
};

// Each span is looked up by its own coordinates, so the order of the entries has no effect. A span
// over several rows repeats its content on each of them: the wide one for rows 10 to 18 stands for
// 9 x 79 = 711 cells.
const std::vector<Span> expectedBox = {
    {1, 1, 1, 79, 9, "┌" + repeated("─", 78)},
    {1, 1, 80, 80, 0, "┐"},
    {2, 2, 1, 29, 9, "│" + blanks(28)},
    {2, 2, 30, 79, 15, "Jubilaire Version 2.0" + blanks(29)},
    {2, 2, 80, 80, 0, "│"},
    {3, 3, 1, 27, 9, "│" + blanks(26)},
    {3, 3, 28, 79, 7, blanks(52)},
    {3, 3, 80, 80, 0, "│"},
    {4, 4, 1, 1, 9, "│"},
    {4, 4, 2, 78, 0, "┌" + repeated("─", 76)},
    {4, 4, 79, 79, 9, "┐"},
    {4, 4, 80, 80, 0, "│"},
    {5, 5, 1, 1, 9, "│"},
    {5, 5, 2, 78, 0, "│" + blanks(76)},
    {5, 5, 79, 79, 9, "│"},
    {5, 5, 80, 80, 0, "│"},
    {8, 8, 1, 1, 9, "│"},
    {8, 8, 2, 78, 0, "│" + blanks(76)},
    {8, 8, 79, 79, 9, "│"},
    {8, 8, 80, 80, 0, "│"},
    {6, 6, 1, 1, 9, "│"},
    {6, 6, 2, 28, 0, "│" + blanks(26)},
    {6, 6, 29, 78, 11, "- In Assosiation With -" + blanks(27)},
    {6, 6, 79, 79, 9, "│"},
    {6, 6, 80, 80, 0, "│"},
    {7, 7, 1, 1, 9, "│"},
    {7, 7, 2, 16, 0, "│" + blanks(14)},
    {7, 7, 17, 78, 11, "- Brightmark Solutions/Vexor Quality Programs" + blanks(17)},
    {7, 7, 79, 79, 9, "│"},
    {7, 7, 80, 80, 0, "│"},
    {9, 9, 1, 1, 9, "│"},
    {9, 9, 2, 2, 0, "└"},
    {9, 9, 3, 79, 9, repeated("─", 76) + "┘"},
    {9, 9, 80, 80, 0, "│"},
    {10, 18, 1, 79, 9, "│" + blanks(78)},
    {10, 18, 80, 80, 0, "│"},
    {19, 19, 1, 1, 9, "└"},
    {19, 19, 2, 80, 0, repeated("─", 78) + "┘"},
};

TEST(StartupScreen, MatchesTheBoxCellByCell) {
  Console console;
  console.clear();
  showStartupScreen(console);
  const Screen& screen = console.screen();
  int cellsChecked = 0;
  for (const Span& span : expectedBox) {
    const std::string content = toCp437(span.content);
    // A length that does not fit would make the index below run past the content, so this check
    // stops the test. For example, the title's span has 21 characters and 29 blanks, 50 in all,
    // for columns 30 to 79.
    ASSERT_EQ(static_cast<int>(content.size()), span.lastColumn - span.firstColumn + 1) << span.content;
    for (int row = span.firstRow; row <= span.lastRow; ++row)
      for (int column = span.firstColumn; column <= span.lastColumn; ++column, ++cellsChecked) {
        const Cell& cell = screen.at(row, column);
        // The box characters lie above 127 and would compare as negative numbers where char is
        // signed.
        EXPECT_EQ(cell.character, static_cast<unsigned char>(content[column - span.firstColumn]))
            << row << "," << column;
        EXPECT_EQ(foregroundOf(cell.attribute), span.foreground) << row << "," << column;
        EXPECT_EQ(backgroundOf(cell.attribute), 1) << row << "," << column;
      }
  }
  // A span missing from the table lowers this count, so a gap cannot pass unnoticed.
  EXPECT_EQ(cellsChecked, 19 * 80);
  for (int row = 20; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) EXPECT_EQ(screen.at(row, column), Cell{}) << row << "," << column;
  EXPECT_EQ(screen.cursorRow, 20);
  EXPECT_EQ(screen.cursorColumn, 1);
}

struct StatusCase {
  // The first path is the ANSI file's and the second the ASCII file's, while the lines on screen
  // name ASCII first.
  Settings settings;
  std::vector<std::string> rows;  // rows 10 to 13 from column 3, as read on screen
};

TEST(StatusLines, SayWhatIsMadeInCapitals) {
  // An empty path gives a "Not making" line, but a path of three blanks counts as a path and is
  // shown as it is. The letters a to z are raised and ä is not: äx.rip becomes äX.RIP.
  const StatusCase cases[] = {
      {{"c:\\bbs\\misc\\jubldt.ans", "C:\\BBS\\MISC\\JUBLDT.ASC", "d:Rip\\äx.rip", "Y"},
       {"■ Making C:\\BBS\\MISC\\JUBLDT.ASC as the ASCII file.", "■ Making C:\\BBS\\MISC\\JUBLDT.ANS as the ANSI file.",
        "■ Making D:RIP\\äX.RIP as the RIP file.", "■ Please wait..."}},
      {{"", "", "", ""},
       {"■ Not making an ASCII file." + blanks(50), "■ Not making an ANSI file." + blanks(50),
        "■ Not making a RIP file." + blanks(53), "■ Please wait..."}},
      {{"   ", "", "x", "N"},
       {"■ Not making an ASCII file." + blanks(50), "■ Making     as the ANSI file.", "■ Making X as the RIP file.",
        "■ Please wait..."}},
  };
  for (const StatusCase& c : cases) {
    Console console;
    showStartupScreen(console);
    Settings settings = c.settings;
    // In UTF-8 the ä takes two bytes; in CP437 it takes one, and so one cell.
    settings.ripFile = toCp437(settings.ripFile);
    showStatusLines(console, settings);
    for (int i = 0; i < 4; ++i) {
      const std::string expected = toCp437(c.rows[i]);
      const int row = 10 + i;
      EXPECT_EQ(cellText(console.screen(), row, 3, static_cast<int>(expected.size())), expected) << row;
      for (int column = 3; column < 3 + static_cast<int>(expected.size()); ++column)
        EXPECT_EQ(console.screen().at(row, column).attribute, 0x13) << row << "," << column;
    }
    EXPECT_EQ(console.screen().cursorRow, 14);
    EXPECT_EQ(console.screen().cursorColumn, 1);
  }
}

TEST(StatusLines, ALongPathRunsOnAndTheNextLineWritesOverIt) {
  Console console;
  showStartupScreen(console);
  const std::string path(60, 'p');
  showStatusLines(console, {"", path, "", ""});
  // The line has 9 + 60 + 19 = 88 characters. From column 3 the first 78 reach the right edge and
  // the other 10 run on into row 11. The ANSI line then starts at column 3 of that row, so only
  // "SC" is left in columns 1 and 2.
  const std::string ascii = toCp437("■ Making ") + std::string(60, 'P') + " as the ASCII file.";
  EXPECT_EQ(cellText(console.screen(), 10, 3, 78), ascii.substr(0, 78));
  EXPECT_EQ(cellText(console.screen(), 11, 1, 2), ascii.substr(78, 2));
  EXPECT_EQ(cellText(console.screen(), 11, 3, 76), toCp437("■ Not making an ANSI file.") + blanks(50));
  EXPECT_EQ(cellText(console.screen(), 11, 79, 2), toCp437(" │"));
}

}  // namespace
}  // namespace jubilaire
