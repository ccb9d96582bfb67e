#include "plain_text.h"

#include <gtest/gtest.h>

#include "console.h"

namespace jubilaire {
namespace {

TEST(PlainText, TrimsBlanksAndEndsAtTheLastNonBlankRow) {
  Console console;
  console.setColor(9, 1);
  console.clear();
  console.locate(2, 3);
  console.print("\xFE Finished.   ");
  console.locate(4, 1);
  console.print("\033");
  EXPECT_EQ(screenAsPlainText(console.screen(), true), "\n  ■ Finished.\n\n←\n");
  EXPECT_EQ(screenAsPlainText(console.screen(), false), "\n  \xFE Finished.\n\n?\n");
  EXPECT_EQ(screenAsPlainText(Console().screen(), true), "");
}

}  // namespace
}  // namespace jubilaire
