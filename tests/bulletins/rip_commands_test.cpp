#include "rip_commands.h"

#include <gtest/gtest.h>

#include <string>

namespace jubilaire {
namespace {

// RIPscrip reads "|" as a new command, "\" as an escape and "!" as a new line
// of commands, so a text holds each behind a backslash.
TEST(RipTextCommand, EscapesWhatRipscripReadsAsSyntax) {
  const std::pair<std::string, std::string> cases[] = {
      {"Canada Day", "|@0127Canada Day"},
      {"A|*B", "|@0127A\\|*B"},
      {"C:\\BBS", "|@0127C:\\\\BBS"},
      {"Hi!", "|@0127Hi\\!"},
      {"\\|", "|@0127\\\\\\|"},
      {"!|@0131", "|@0127\\!\\|@0131"},
      {"", "|@0127"},
  };
  for (const auto& [text, command] : cases) EXPECT_EQ(ripTextCommand(1, 79, text), command) << text;
  EXPECT_EQ(ripTextCommand(1295, 0, "x"), "|@ZZ00x");
}

}  // namespace
}  // namespace jubilaire
