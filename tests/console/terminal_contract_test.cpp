/*
 * Runs the session, the display and the key source on a temporary file in place of a terminal. No
 * escape sequence may reach the file: the display writes nothing until finish(), which puts out
 * the final screen as plain text. Keys from the file come in turn and do not count as type-ahead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "console.h"
#include "key_source.h"
#include "plain_text.h"
#include "terminal_display.h"
#include "terminal_port.h"
#include "terminal_session.h"

namespace jubilaire {
namespace {

// The platform seam as a program meets it when its input and output are files,
// as in a board's nightly event or a script: alike on both sides.
class NotATerminal : public testing::Test {
 protected:
  NotATerminal() : file_(std::tmpfile()) {}
  ~NotATerminal() override {
    if (file_) std::fclose(file_);
  }

  int fd() const { return fileno(file_); }

  // The flush brings the bytes to the descriptor and the rewind sets its position to the start,
  // because the key source reads through the descriptor and not through file_.
  void holds(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    std::fflush(file_);
    std::rewind(file_);
  }

  std::string contents() {
    std::rewind(file_);
    std::string bytes;
    char buffer[512];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) bytes.append(buffer, count);
    return bytes;
  }

  std::FILE* file_;
};

TEST_F(NotATerminal, IsNoTerminalAndHasNoSize) {
  // Stated in each test, since a fatal assertion cannot be used in the fixture's constructor.
  ASSERT_NE(file_, nullptr);
  EXPECT_FALSE(isTerminal(fd()));
  EXPECT_EQ(terminalSize(fd()), std::nullopt);
  EXPECT_FALSE(canDrawWholeScreen(fd()));
}

TEST_F(NotATerminal, ASessionChangesNothingAndSendsNothing) {
  ASSERT_NE(file_, nullptr);
  { const TerminalSession session(fd(), fd(), {.minimumColumns = 80, .minimumRows = 25, .alternateScreen = true}); }
  EXPECT_EQ(contents(), "");
}

TEST_F(NotATerminal, TheDisplayWritesOnlyTheLastScreenAsText) {
  ASSERT_NE(file_, nullptr);
  TerminalDisplay display(fd());
  Console console(&display);
  console.print("first");
  console.present();
  console.teletype(7);
  EXPECT_EQ(contents(), "");
  console.locate(1, 1);
  // Seven characters cover the five of "first", so nothing of the earlier text is left in the row.
  console.print("Hello \xdb");
  display.finish(console.screen());
  EXPECT_EQ(contents(),
            "Hello " + std::string(localeIsUtf8() ? "\xe2\x96\x88" : "\xdb") + std::string(plainTextLineEnd));
  EXPECT_EQ(display.writeError(), 0);
}

TEST_F(NotATerminal, ScriptedKeysComeInTurnUntilTheScriptEnds) {
  ASSERT_NE(file_, nullptr);
  holds("a\033[A\x03x");
  const auto keys = openSessionKeys(fd(), [] {});
  EXPECT_FALSE(keys->keyWaiting());
  EXPECT_EQ(keys->readKey(), (Key{'a', 0}));
  EXPECT_EQ(keys->readKey(), (Key{0, upScan}));
  // The break byte is used up by the throw, so the next call goes on with the x behind it.
  EXPECT_THROW(keys->readKey(), BreakKey);
  EXPECT_EQ(keys->readKey(), (Key{'x', 0}));
  EXPECT_THROW(keys->readKey(), EndOfInput);
}

}  // namespace
}  // namespace jubilaire
