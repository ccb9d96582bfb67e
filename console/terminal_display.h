#pragma once

#include <memory>
#include <string_view>

#include "console.h"
#include "renderer.h"
#include "terminal_port.h"

namespace jubilaire {

// Shows the console on an output. On a terminal every present sends only what
// changed; elsewhere (a board's nightly event writing to a log) nothing is sent
// until finish, which writes the last screen as plain text.
class TerminalDisplay : public Display {
 public:
  // `drawn` false writes the last screen as plain text on a terminal too.
  TerminalDisplay(int outputFd, bool drawn) : TerminalDisplay(openTerminalPort(outputFd, drawn)) {}
  explicit TerminalDisplay(int outputFd) : TerminalDisplay(outputFd, jubilaire::isTerminal(outputFd)) {}
  explicit TerminalDisplay(std::unique_ptr<TerminalPort> port);

  void present(const Screen& screen) override;
  void beep() override;
  void showMonochrome() override;
  // The program ends with this screen: the terminal is left showing it in its own
  // colours again, or the text is written out.
  void finish(const Screen& screen);
  void invalidate() { renderer_.invalidate(); }
  bool isTerminal() const { return terminal_; }
  // The errno of the first write that failed, 0 while none has.
  int writeError() const { return writeError_; }
  // Bytes as they stand, not part of any screen.
  void send(std::string_view bytes);

 private:
  void presentAsIs(const Screen& screen);

  std::unique_ptr<TerminalPort> port_;
  bool terminal_;
  bool utf8_;
  bool monochrome_ = false;
  Renderer renderer_;
  int writeError_ = 0;
};

// Whether a character set as nl_langinfo(CODESET) names it ("IBM437") is code
// page 437.
bool isCp437Codeset(std::string_view codeset);

// Whether the programs write UTF-8 glyphs. On POSIX yes, unless the character
// set of the environment's locale (setlocale(LC_CTYPE, "") and
// nl_langinfo(CODESET)) is code page 437, which takes the raw bytes; the C
// locale and one that is not installed get UTF-8 as before. A Windows console
// is written in UTF-16, converted from UTF-8, and other outputs get UTF-8.
bool localeIsUtf8();

// NO_COLOR set and not empty: the user wants no colour, and the programs run as
// on a monochrome display.
bool noColour();

// TERM=dumb: a terminal that cannot place the cursor or show colours. A Windows
// console always can.
bool dumbTerminal();

// Whether the terminal on `fd` has at least these columns and rows; one that
// does not know its size is taken to.
bool terminalHolds(int fd, int columns, int rows);

// Whether the screen can be drawn on `fd`: a terminal, not a dumb one, that holds
// all of the 80 x 25 cells.
bool canDrawWholeScreen(int fd);

}  // namespace jubilaire
