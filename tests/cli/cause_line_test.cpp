#include "cause_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace jubilaire {
namespace {

using namespace std::string_literals;

// A cause is one line, whatever a pack or a file name put in it.
TEST(WriteCause, ShowsTheCauseEscapedOnOneLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"p.toml:1:1: the pack: unknown key 'a\033[2Jb'", "JUBL: p.toml:1:1: the pack: unknown key 'a\\033[2Jb'\n"},
      {"cut\0short"s, "JUBL: cut\\0short\n"},
      {"two\nlines\r", "JUBL: two\\012lines\\015\n"},
      {"Fête nationale: \xc2\x9b"
       "2J",
       "JUBL: Fête nationale: \\302\\2332J\n"},
      {"already shown: A\\033B", "JUBL: already shown: A\\033B\n"},
  };
  for (const auto& [cause, line] : cases) {
    std::ostringstream err;
    writeCause(err, "JUBL", cause);
    EXPECT_EQ(err.str(), line);
  }
}

}  // namespace
}  // namespace jubilaire
