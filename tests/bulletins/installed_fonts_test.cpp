#include "figlet_font.h"
#include "pack_bulletin.h"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
}  // namespace jubilaire
