#include "shown_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace jubilaire {
namespace {

using namespace std::string_literals;

// What a cause line shows of a path or a pack's text: nothing that a terminal would act on, and
// nothing cut at a NUL.
TEST(ShownText, EscapesControlBytesNulsAndStrayBytesAsCWritesThem) {
  const std::pair<std::string, std::string> cases[] = {
      {"NOWHERE\\day.ans", "NOWHERE\\day.ans"},
      {"A\0B"s, "A\\0B"},
      {"\033]0;owned\a", "\\033]0;owned\\007"},
      {"tab\there\nline\x7f", "tab\\011here\\012line\\177"},
      {"caf\xc3\xa9 \xe2\x94\x80", "caf\xc3\xa9 \xe2\x94\x80"},
      {"\xc2\x9b"
       "2J",
       "\\302\\2332J"},
      {"cp437 \x82t\xe9", "cp437 \\202t\\351"},
      {"cut \xe2\x94", "cut \\342\\224"},
  };
  for (const auto& [path, shown] : cases) EXPECT_EQ(shownText(path), shown) << shown;
}

}  // namespace
}  // namespace jubilaire
