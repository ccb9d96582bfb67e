#include "four_row_style.h"
#include "heavy_style.h"
#include "letter_art.h"
#include "three_row_style.h"
#include "utf8_cells.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace jubilaire {
namespace {

// Every character a built-in style draws, in the groups its alphabet sheet shows.
const char* const alphabetGroups[] = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "0123456789", ".,'!?-&:", "ÀÂÇÉÈÊËÎÏÔÙÛ"};

// The sheet: each group's characters spaced out, then the group drawn, letters
// one blank apart as in a word.
std::string alphabetSheet(const LetterStyle& style) {
  std::string sheet;
  for (const char* group : alphabetGroups) {
    for (const std::string& cell : textCells(group)) sheet += cell + " ";
    sheet = trimTrailingBlanks(sheet) + "\n";
    for (const std::string& row : artRows(style, group, style.wordGap)) sheet += trimTrailingBlanks(row) + "\n";
    sheet += "\n";
  }
  return sheet;
}

struct SheetCase {
  const char* name;
  const LetterStyle& (*style)();
};

void PrintTo(const SheetCase& sheet, std::ostream* os) { *os << sheet.name; }

class StyleAlphabet : public testing::TestWithParam<SheetCase> {};

// UPDATE_GOLDENS=1 writes the sheets instead of comparing them.
TEST_P(StyleAlphabet, DrawsTheSheetOfItsGoldenFile) {
  const std::string path = std::string(ALPHABET_DIR) + "/" + GetParam().name + ".txt";
  const std::string sheet = alphabetSheet(GetParam().style());
  const char* update = std::getenv("UPDATE_GOLDENS");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << sheet;
    return;
  }
  std::ifstream golden(path, std::ios::binary);
  ASSERT_TRUE(golden) << path;
  std::ostringstream expected;
  expected << golden.rdbuf();
  EXPECT_EQ(sheet, expected.str()) << path;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, StyleAlphabet,
                         testing::Values(SheetCase{"heavy", heavyStyle}, SheetCase{"four_row", fourRowStyle},
                                         SheetCase{"three_row", threeRowStyle}),
                         [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jubilaire
