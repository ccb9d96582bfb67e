/*
 * Feeds ANSI byte strings to an interpreter and inspects the screen they leave in a console. Most
 * tests go through Drawn, which plays one complete string and then answers questions about cells
 * and the cursor. Rows and columns count from 1, and the screen is 80 columns wide.
 */
#include "ansi_interpreter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace jubilaire {
namespace {

struct Drawn {
  Console console;
  // The interpreter is a temporary that ends with this statement; what the tests read afterwards
  // lives in the console.
  explicit Drawn(std::string_view ansi) { AnsiInterpreter(console).feed(ansi); }
  const Cell& at(int row, int column) const { return console.screen().at(row, column); }
  std::pair<int, int> cursor() const { return {console.screen().cursorRow, console.screen().cursorColumn}; }
};

struct Placement {
  std::string ansi;
  int row;
  int column;
};

// The string is printed escaped, so a failing case does not send its control sequences to the
// terminal.
void PrintTo(const Placement& placement, std::ostream* os) { *os << testing::PrintToString(placement.ansi); }

class CursorMoves : public testing::TestWithParam<Placement> {};

// Each case ends by drawing "X"; it must land in the given cell.
TEST_P(CursorMoves, PutTheNextCharacterInItsCell) {
  const Drawn drawn(GetParam().ansi + "X");
  EXPECT_EQ(drawn.at(GetParam().row, GetParam().column).character, 'X') << GetParam().ansi;
}

// Moves stop at the edges: 99 to the right from column 1 lands in 80, as does a count too big for
// a 32-bit integer. Eighty dashes fill row 1, so the next character goes to row 2. Colour and
// cursor-hiding sequences leave the position alone.
INSTANTIATE_TEST_SUITE_P(Sequences, CursorMoves,
                         testing::Values(Placement{"AB\r\n", 2, 1}, Placement{"\033[5C", 1, 6},
                                         Placement{"\033[C", 1, 2}, Placement{"\033[70C\033[255D", 1, 1},
                                         Placement{"\033[99C", 1, 80}, Placement{"\033[99999999999C", 1, 80},
                                         Placement{"\033[3;10H", 3, 10}, Placement{"\033[7;1H\033[H", 1, 1},
                                         Placement{"\033[2;5H\033[s\033[10;1HQ\033[u", 2, 5},
                                         Placement{std::string(80, '-'), 2, 1},
                                         Placement{"\033[12;40H\033[?25l", 12, 40},
                                         Placement{"\033[0;1;31;41m\033[2;3H", 2, 3}));

TEST(AnsiInterpreter, SelectsColoursAsAPcShowsThem) {
  // The high half of the attribute is the background, the low half the letter. ANSI red is 1 but
  // PC red is 4, and bright adds 8, hence 0x4C; likewise ANSI cyan 6 becomes 3 and blue 4 becomes
  // 1.
  const Drawn drawn("\033[0;1;31;41mA\033[0mB\033[36mC\033[1;37mD\033[44mE");
  EXPECT_EQ(drawn.at(1, 1).attribute, 0x4C);  // bright red on red
  EXPECT_EQ(drawn.at(1, 2).attribute, 0x07);
  EXPECT_EQ(drawn.at(1, 3).attribute, 0x03);
  EXPECT_EQ(drawn.at(1, 4).attribute, 0x0F);
  EXPECT_EQ(drawn.at(1, 5).attribute, 0x1F);
}

TEST(AnsiInterpreter, EraseScreenFillsWithTheBackgroundAndHomesTheCursor) {
  const Drawn drawn("junk\033[44m\033[2J");
  EXPECT_EQ(drawn.cursor(), std::make_pair(1, 1));
  for (const Cell& cell : drawn.console.screen().cells) ASSERT_EQ(cell, (Cell{' ', 0x17}));
}

// The same interpreter must take both pieces, as it holds the unfinished number: "1" and "0" make
// 10, and ten to the right of column 1 is 11.
TEST(AnsiInterpreter, ASequenceCutBetweenTwoFeedsStillWorks) {
  Console console;
  AnsiInterpreter interpreter(console);
  interpreter.feed("\033[1");
  interpreter.feed("0CX");
  EXPECT_EQ(console.screen().at(1, 11).character, 'X');
}

// Bell, backspace and tab each fill one cell like a letter, so four bytes leave the cursor in
// column 5.
TEST(AnsiInterpreter, ControlBytesOtherThanLineEndsShowAsCharacters) {
  const Drawn drawn("\a\b\t\x1A");
  EXPECT_EQ(drawn.at(1, 1).character, 7);
  EXPECT_EQ(drawn.at(1, 4).character, 26);
  EXPECT_EQ(drawn.cursor(), std::make_pair(1, 5));
}

}  // namespace
}  // namespace jubilaire
