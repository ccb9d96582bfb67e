#include "ansi_screen.h"
#include "bulletin_writer.h"
#include "holiday_names.h"
#include "holiday_table.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <tuple>

namespace jubilaire {
namespace {

// A file's lines without their CR LF ends.
std::vector<std::string> fileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// `ansi` with every cursor position to a row moved one row up.
std::string rowsMovedUp(const std::string& ansi) {
  static const std::regex rowPosition("\033\\[([0-9]+);1H");
  std::string out;
  auto last = ansi.cbegin();
  for (auto m = std::sregex_iterator(ansi.begin(), ansi.end(), rowPosition); m != std::sregex_iterator(); ++m) {
    out.append(last, (*m)[0].first);
    out += "\033[" + std::to_string(std::stoi((*m)[1]) - 1) + ";1H";
    last = (*m)[0].second;
  }
  return out.append(last, ansi.cend());
}

bool sameCell(const AnsiScreen::Cell& a, const AnsiScreen::Cell& b) {
  return a.character == b.character && a.foreground == b.foreground && a.background == b.background;
}

// What a board shows a caller before it sends the file.
const std::vector<std::string> boardLines = {"Welcome to the board.", "You are caller 1994.",
                                             "Today's bulletin follows."};

struct Emulator {
  const char* name;
  AnsiScreen::Erase erase;
};

const Emulator emulators[] = {
    {"PcAnsi", AnsiScreen::Erase::HomesTheCursor},
    {"Vt100", AnsiScreen::Erase::LeavesTheCursor},
};

void PrintTo(const Emulator& emulator, std::ostream* os) { *os << emulator.name; }

class ClearScreen : public testing::TestWithParam<std::tuple<HolidayEntry, const char*, Emulator>> {
 protected:
  // The files written without the prologue and with it, by the writer every program uses.
  void SetUp() override {
    const auto [holiday, yes, emulator] = GetParam();
    writeDayBulletins(systemFiles(), holiday.bulletin(2020), {"N.ANS", "N.ASC", "N.RIP", "N"});
    writeDayBulletins(systemFiles(), holiday.bulletin(2020), {"Y.ANS", "Y.ASC", "Y.RIP", yes});
  }
  ScratchDirectory scratch_;
};

// Below the board's lines, the cleared bulletin is the other one on a cleared screen
// moved down one row, whole, whether the terminal's erase homes the cursor or not.
TEST_P(ClearScreen, ShowsTheScreenWithoutItOneRowLower) {
  const AnsiScreen::Erase erase = std::get<2>(GetParam()).erase;
  const AnsiScreen without(fileLines(contentsOf("N.ANS")), erase);
  AnsiScreen with(boardLines, erase);
  with.show(fileLines(contentsOf("Y.ANS")));
  for (int column = 1; column <= AnsiScreen::columns; ++column) {
    EXPECT_TRUE(sameCell(with.cell(1, column), {" ", 7, 0})) << "row 1 column " << column;
  }
  for (int row = 2; row <= AnsiScreen::rows; ++row) {
    for (int column = 1; column <= AnsiScreen::columns; ++column) {
      EXPECT_TRUE(sameCell(with.cell(row, column), without.cell(row - 1, column)))
          << "row " << row << " column " << column;
    }
  }
}

// Only the rows of cursor positionings change; the plain text file never does.
TEST_P(ClearScreen, ChangesNothingButThePositionedRows) {
  EXPECT_EQ(rowsMovedUp(contentsOf("Y.ANS")), std::string(ansiClearPrologue) + "\r\n" + contentsOf("N.ANS"));
  EXPECT_EQ(contentsOf("Y.ASC"), contentsOf("N.ASC"));
  EXPECT_EQ(contentsOf("Y.RIP"), std::string(ripResetLine) + "\r\n" + contentsOf("N.RIP"));
}

std::string caseName(const testing::TestParamInfo<ClearScreen::ParamType>& info) {
  std::string name = std::get<0>(info.param).key + "_" + std::get<1>(info.param) + "_" + std::get<2>(info.param).name;
  std::ranges::replace(name, '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryHoliday, ClearScreen,
                         testing::Combine(testing::ValuesIn(builtInHolidays()), testing::Values("Y", "y"),
                                          testing::ValuesIn(emulators)),
                         caseName);

}  // namespace
}  // namespace jubilaire
