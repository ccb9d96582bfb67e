#include "rip_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jubilaire {
namespace {

std::size_t trailingBackslashes(const std::string& text) {
  std::size_t count = 0;
  while (count < text.size() && text[text.size() - 1 - count] == '\\') ++count;
  return count;
}

// An escaped "|" and an escaped "\" at every place around a cut: each line keeps
// its escapes whole before the continuation backslash, and the lines run on into
// the command.
TEST(RipLines, NeverCutBetweenABackslashAndWhatItEscapes) {
  for (const char escaped : {'|', '\\'}) {
    for (std::size_t at = 60; at < 100; ++at) {
      const std::string command = ripTextCommand(1, 1, std::string(at, 'x') + escaped + std::string(60, 'y'));
      const std::vector<std::string> lines = ripLines({command});
      std::string joined;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), ripLineLimit);
        const bool last = i + 1 == lines.size();
        const std::string piece = last ? lines[i] : lines[i].substr(0, lines[i].size() - 1);
        if (!last) {
          EXPECT_EQ(trailingBackslashes(piece) % 2, 0u) << escaped << " at " << at << ": " << lines[i];
        }
        joined += piece;
      }
      EXPECT_EQ(joined, "!" + command) << escaped << " at " << at;
    }
  }
}

}  // namespace
}  // namespace jubilaire
