#include "figlet_font.h"
#include "pack_bulletin.h"

#include "art_error.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {
namespace {

// Debian's figlet and toilet-fonts, which the test command installs.
const std::filesystem::path fontFolder = "/usr/share/figlet";

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

bool fontsInstalled() {
  if (std::filesystem::exists(fontFolder / "standard.flf") && std::filesystem::exists(fontFolder / "smblock.tlf")) {
    return true;
  }
  const char* ci = std::getenv("CI");
  if (ci != nullptr && std::string(ci) == "true") ADD_FAILURE() << "figlet and toilet-fonts are not installed";
  return false;
}

PackArt holidayArt(const LetterStyle& style, std::string words) {
  return {.name = "Font Day", .headline = "Happy", .words = std::move(words), .style = &style};
}

// Every font there is read or refused with a cause, and the words drawn in it
// are a bulletin or a cause: nothing else comes out of a real font.
TEST(InstalledFonts, EveryOneIsReadOrRefusedWithACause) {
  if (!fontsInstalled()) GTEST_SKIP() << "figlet and toilet-fonts are not installed";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(fontFolder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".flf" && extension != ".tlf") continue;
    try {
      const LetterStyle style = figletStyle(fileBytes(entry.path()));
      ++read;
      for (const auto& [letter, rows] : style.glyphs) ASSERT_EQ(rows.size(), style.rowCount) << entry.path();
      packBulletin(holidayArt(style, "Joy 26!"));
    } catch (const ArtError&) {
    }
  }
  EXPECT_GT(read, 10);
}

TEST(InstalledFonts, StandardIsDrawnInLinesAndSmblockInBars) {
  if (!fontsInstalled()) GTEST_SKIP() << "figlet and toilet-fonts are not installed";
  const LetterStyle standard = figletStyle(fileBytes(fontFolder / "standard.flf"));
  EXPECT_EQ(standard.rowCount, 6u);
  const HolidayBulletin lines = packBulletin(holidayArt(standard, "Happy Day"));
  EXPECT_EQ(lines.asciiLines.size(), 7u);
  const LetterStyle smblock = figletStyle(fileBytes(fontFolder / "smblock.tlf"));
  const HolidayBulletin bars = packBulletin(holidayArt(smblock, "Happy Day"));
  std::string rip;
  for (const std::string& line : bars.ripLines) rip += line;
  EXPECT_GT(std::ranges::count(rip, 'B'), 20);
  rip.clear();
  for (const std::string& line : lines.ripLines) rip += line;
  EXPECT_NE(rip.find("Happy Day"), std::string::npos);
}

// standard.flf smushes by four rules (equal, underscore, hierarchy, opposite
// pair); the rows are figlet's own example in its README.
TEST(InstalledFonts, StandardSmushesAsFigletDraws) {
  if (!fontsInstalled()) GTEST_SKIP() << "figlet and toilet-fonts are not installed";
  const LetterStyle standard = figletStyle(fileBytes(fontFolder / "standard.flf"));
  const std::vector<std::string> hello{
      R"( _   _      _ _                             _     _ _ )",
      R"(| | | | ___| | | ___    __      _____  _ __| | __| | |)",
      R"(| |_| |/ _ \ | |/ _ \   \ \ /\ / / _ \| '__| |/ _` | |)",
      R"(|  _  |  __/ | | (_) |   \ V  V / (_) | |  | | (_| |_|)",
      R"(|_| |_|\___|_|_|\___( )   \_/\_/ \___/|_|  |_|\__,_(_))",
      R"(                    |/                                )",
  };
  EXPECT_EQ(artRows(standard, "Hello, world!", standard.wordGap), hello);
}

// The width the pack's check measures is the width laid out: these words fit,
// though their letters side by side at full width would not.
TEST(InstalledFonts, WidthIsMeasuredLaidOut) {
  if (!fontsInstalled()) GTEST_SKIP() << "figlet and toilet-fonts are not installed";
  const LetterStyle standard = figletStyle(fileBytes(fontFolder / "standard.flf"));
  const auto fullWidth = [&standard](std::string_view words) {
    std::size_t width = 0;
    for (const Letter c : lettersOf(words)) width += standard.figlet->glyphs.at(c).front().size();
    return width;
  };
  EXPECT_GT(fullWidth("Happy Holidays"), 79u);
  EXPECT_NO_THROW(packBulletin(holidayArt(standard, "Happy Holidays")));
  EXPECT_GT(fullWidth("Happy Holidays to all"), 94u);
  try {
    packBulletin(holidayArt(standard, "Happy Holidays to all"));
    ADD_FAILURE() << "the art fits";
  } catch (const ArtError& error) {
    EXPECT_STREQ(error.what(), "the art \"Happy Holidays to all\" is 94 columns wide in the font; at most 79 fit");
  }
}

// What a command prints. The font names come from the folder's listing and
// hold no quote.
std::string output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return text;
  std::array<char, 4096> buffer{};
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) text.append(buffer.data(), got);
  pclose(pipe);
  return text;
}

using Cells = std::vector<std::vector<std::string>>;

// The rows' cells with the columns blank on every row at either end left out.
Cells visible(const std::vector<std::string>& rows) {
  Cells cells;
  std::size_t first = SIZE_MAX;
  std::size_t end = 0;
  for (const std::string& row : rows) {
    cells.push_back(textCells(row));
    const auto& line = cells.back();
    const auto mark = std::ranges::find_if(line, [](const std::string& c) { return c != " "; });
    if (mark == line.end()) continue;
    first = std::min(first, static_cast<std::size_t>(mark - line.begin()));
    end = std::max(end,
                   static_cast<std::size_t>(
                       std::find_if(line.rbegin(), line.rend(), [](const std::string& c) { return c != " "; }).base() -
                       line.begin()));
  }
  for (auto& line : cells) {
    line.resize(end, " ");
    line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(std::min(first, end)));
  }
  return cells;
}

// The rows figlet (a .flf font) or toilet (a .tlf font) draws, on a line wide
// enough for any of them; what code page 437 lacks as the fonts are read.
std::vector<std::string> oracleRows(const std::filesystem::path& font, const std::string& words) {
  const std::string name = font.stem().string();
  const std::string folder = fontFolder.string();
  const std::string command = font.extension() == ".flf"
                                  ? "figlet -d '" + folder + "' -f '" + name + "' -w 1000 '" + words + "'"
                                  : "toilet -d '" + folder + "' -f '" + name + "' -w 1000 -E utf8 '" + words + "'";
  std::vector<std::string> rows;
  std::string row;
  for (const std::string& cell : textCells(output(command))) {
    if (cell == "\n") {
      rows.push_back(std::exchange(row, ""));
      continue;
    }
    const auto nearest = cp437Substitutes().find(cell);
    row += nearest == cp437Substitutes().end() ? cell : nearest->second;
  }
  return rows;
}

// Every font Debian's figlet and toilet-fonts install, figlet's own zipped
// ones among them, draws these words row for row as figlet or toilet does
// (ASCII words: figlet takes the bytes of other letters one by one), and art
// whose visible columns fit the screen is drawn.
TEST(InstalledFonts, DrawAsFigletAndToiletDo) {
  if (!fontsInstalled()) GTEST_SKIP() << "figlet and toilet-fonts are not installed";
  const std::string words[] = {"HAPPY", "Joy 26!", "MLK 2027", "Hello, world!"};
  int compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(fontFolder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".flf" && extension != ".tlf") continue;
    const LetterStyle style = figletStyle(fileBytes(entry.path()));
    for (const std::string& word : words) {
      const std::vector<std::string> theirs = oracleRows(entry.path(), word);
      ASSERT_EQ(theirs.size(), style.rowCount) << entry.path() << " " << word;
      EXPECT_EQ(visible(artRows(style, word, style.wordGap)), visible(theirs)) << entry.path() << " " << word;
      const Cells shown = visible(theirs);
      if (!shown.empty() && shown.front().size() <= 79) {
        try {
          checkPackArt(holidayArt(style, word));
        } catch (const ArtError& error) {
          EXPECT_EQ(std::string(error.what()).find("columns wide"), std::string::npos) << entry.path() << " " << word;
        }
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 100);
}

// ivrit.flf writes right to left: the first letter rightmost, the art set
// against the last column as figlet sets it.
TEST(InstalledFonts, RightToLeftFontIsDrawnFromTheRightEdge) {
  if (!fontsInstalled()) GTEST_SKIP() << "figlet and toilet-fonts are not installed";
  const LetterStyle ivrit = figletStyle(fileBytes(fontFolder / "ivrit.flf"));
  std::vector<std::string> figlet = oracleRows(fontFolder / "ivrit.flf", "HAPPY");
  // The bulletin ends with its last row that shows anything.
  while (!figlet.empty() && figlet.back().find_first_not_of(' ') == std::string::npos) figlet.pop_back();
  const HolidayBulletin bulletin = packBulletin({.name = "Font Day", .words = "HAPPY", .style = &ivrit});
  std::size_t longest = 0;
  for (const std::string& line : bulletin.asciiLines) longest = std::max(longest, line.size());
  EXPECT_EQ(longest, 79u);
  EXPECT_EQ(visible(bulletin.asciiLines), visible(figlet));
}

}  // namespace
}  // namespace jubilaire
