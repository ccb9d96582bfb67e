/*
 * Checks how a Console screen turns into plain text, in UTF-8 or in code page 437 bytes, without
 * trailing blanks or the blank rows below the last drawn one.
 */
#include "plain_text.h"

#include <gtest/gtest.h>

#include "console.h"

namespace jubilaire {
namespace {

// The lines as this system ends them.
std::string lines(std::string text) {
  // The search goes on behind the inserted line end. If that is "\r\n", starting at its own '\n'
  // would never finish.
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + plainTextLineEnd.size()))
    text.replace(at, 1, plainTextLineEnd);
  return text;
}

TEST(PlainText, TrimsBlanksAndEndsAtTheLastNonBlankRow) {
  Console console;
  console.setColor(9, 1);
  console.clear();
  console.locate(2, 3);
  console.print("\xFE Finished.   ");
  console.locate(4, 1);
  console.print("\033");
  EXPECT_EQ(screenAsPlainText(console.screen(), true), lines("\n  ■ Finished.\n\n←\n"));
  EXPECT_EQ(screenAsPlainText(console.screen(), false), lines("\n  \xFE Finished.\n\n?\n"));
  EXPECT_EQ(screenAsPlainText(Console().screen(), true), "");
  EXPECT_EQ(lastDrawnRow(console.screen()), 4);
  EXPECT_EQ(lastDrawnRow(Console().screen()), 0);
}

}  // namespace
}  // namespace jubilaire
