#include "ansi_renderer.h"
#include "ascii_renderer.h"
#include "rendered_bulletin.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace jubilaire {
namespace {

using Lines = std::vector<std::string>;

const LetterStyle tinyStyle{2,
                            {
                                {'A', {"▄█", "█ "}},
                                {'B', {"  ", "▀▀"}},
                                {'C', {"█", "▀"}},
                            }};

BulletinDescription rowPerLine(std::vector<Piece> pieces) {
  return {.name = "Test Day", .layout = Layout::RowPerLine, .pieces = std::move(pieces), .art = {}};
}

// Each letter's colour stands before its first mark, even where it is in force,
// and the colours run on across the words (B, blank on the top row, takes one).
TEST(BulletinRenderers, LettersInTurnWriteTheirColourBeforeTheirFirstMark) {
  BulletinDescription d = rowPerLine({});
  d.art = {{&tinyStyle, "AB C", 3, 1, 1, {{red, green}, {red, green}}}};
  d.firstLineFromColumnOne = false;
  EXPECT_EQ(asciiLines(d), (Lines{"▄█      █", "█  ▀▀   ▀"}));
  EXPECT_EQ(ansiLines(d, 1), (Lines{"\033[0;31m▄█\033[6C\033[31m█", "\033[31m█  \033[32m▀▀   \033[31m▀\033[0m"}));
}

// Bright goes on by itself and off only by a reset; a line on a colour goes
// back to black before its end.
TEST(BulletinRenderers, ColoursChangeByTheFewestCodes) {
  const BulletinDescription d = rowPerLine({{1, 1, "a", red},
                                            {1, 2, "b", lightRed},
                                            {1, 3, "c", white},
                                            {1, 4, "d", red},
                                            {2, 1, "e", lightRed, red},
                                            {3, 1, "f", lightRed}});
  EXPECT_EQ(ansiLines(d, 1),
            (Lines{"\033[255D\033[0;31ma\033[1mb\033[37mc\033[0;31md", "\033[1;41me\033[40m", "f\033[0m"}));
}

// Runs of five or more blanks on black, indentations of later rows among them,
// are cursor forwards; blanks on a colour are painted.
TEST(BulletinRenderers, LongBlankRunsOnBlackBecomeCursorForwards) {
  const BulletinDescription d = rowPerLine({{1, 1, "a"},
                                            {1, 7, "b"},
                                            {2, 3, "c    d"},
                                            {2, 9, "e", lightGrey, red},
                                            {3, 1, "f    g", lightGrey, red},
                                            {4, 7, "h"}});
  EXPECT_EQ(asciiLines(d), (Lines{"a     b", "  c    de", "f    g", "      h"}));
  EXPECT_EQ(ansiLines(d, 1), (Lines{"\033[255D\033[0;37ma\033[5Cb", "  c    d\033[41me\033[40m",
                                    "\033[41mf    g\033[40m", "\033[6Ch\033[0m"}));
}

// Packed rows are positioned from the row where the bulletin begins; a line
// that starts inside a row goes on from where the one before left off.
TEST(BulletinRenderers, PackedRowsArePositionedFromTheFirstRow) {
  BulletinDescription d{.name = "Test Day",
                        .layout = Layout::Packed,
                        .pieces = {{1, 3, "hi"}, {3, 2, "yo"}, {3, 5, "!!", white}},
                        .art = {}};
  EXPECT_EQ(asciiLines(d), (Lines{"  hi", "", " yo !!"}));
  EXPECT_EQ(ansiLines(d, 1), (Lines{"\033[2C\033[0;37mhi\033[2;1H\033[3;1H\033[1Cyo \033[1m!!\033[0m"}));
  EXPECT_EQ(ansiLines(d, 2), (Lines{"\033[2C\033[0;37mhi\033[3;1H\033[4;1H\033[1Cyo \033[1m!!\033[0m"}));
  d.lineStarts = {{3, 0}, {3, 5}};
  EXPECT_EQ(ansiLines(d, 1),
            (Lines{"\033[2C\033[0;37mhi\033[2;1H", "\033[3;1H\033[1Cyo\033[s", "\033[u \033[1m!!\033[0m"}));
}

TEST(BulletinRenderers, AMalformedDescriptionNamesItsBulletin) {
  const std::vector<std::pair<const char*, BulletinDescription>> malformed{
      {"a letter its style lacks",
       {.name = "Test Day",
        .layout = Layout::RowPerLine,
        .pieces = {},
        .art = {{&tinyStyle, "AD", 1, 1, 1, {{red}, {red}}}}}},
      {"too few art colours",
       {.name = "Test Day", .layout = Layout::RowPerLine, .pieces = {}, .art = {{&tinyStyle, "AB", 1, 1, 1, {{red}}}}}},
      {"pieces over each other", rowPerLine({{1, 1, "abc"}, {1, 3, "d"}})},
      {"a piece off the screen", rowPerLine({{1, 78, "abcd"}})},
      {"a line start at no piece",
       {.name = "Test Day", .layout = Layout::Packed, .pieces = {{1, 1, "a"}}, .art = {}, .lineStarts = {{1, 5}}}},
  };
  for (const auto& [fault, description] : malformed) {
    try {
      renderedBulletin(description);
      ADD_FAILURE() << fault << ": no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("The Test Day bulletin ")) << fault << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace jubilaire
