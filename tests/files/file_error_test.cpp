#include "file_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>

namespace jubilaire {
namespace {

using namespace std::string_literals;

// What a cause line shows of a path: nothing that a terminal would act on, and
// nothing cut at a NUL.
TEST(ShownPath, EscapesControlBytesNulsAndStrayBytesAsCWritesThem) {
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
  for (const auto& [path, shown] : cases) EXPECT_EQ(shownPath(path), shown) << shown;
}

TEST(FileErrorText, ShowsThePathEscapedAndTheCause) {
  EXPECT_STREQ(fileError("A\0\033B"s, "a file name cannot hold a NUL byte").what(),
               "A\\0\\033B: a file name cannot hold a NUL byte");
  EXPECT_EQ(std::string(fileError("X.ANS", ENOENT).what()).substr(0, 7), "X.ANS: ");
}

}  // namespace
}  // namespace jubilaire
