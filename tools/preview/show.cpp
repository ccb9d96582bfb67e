#include "show.h"

#include <unistd.h>

#include <cerrno>

#include "ansi_interpreter.h"
#include "console.h"
#include "terminal_display.h"
#include "terminal_session.h"

namespace jubilaire {
namespace {

// Any key, or the end of the input; the rest of a key's sequence is dropped when
// the terminal's modes are restored.
void waitForKey(int inputFd) {
  char key;
  while (read(inputFd, &key, 1) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool terminalHoldsBulletin() { return terminalHolds(STDOUT_FILENO, Screen::columns, Screen::rows); }

// The size is the caller's to check: the bulletin needs every row, more than the
// session asks for.
int showOnTerminal(std::string_view ansiBytes) {
  TerminalDisplay display(STDOUT_FILENO);
  Console console(&display);
  AnsiInterpreter(console).feed(ansiBytes);
  if (!display.isTerminal()) {
    display.finish(console.screen());
    return display.writeError();
  }
  const TerminalSession session(STDIN_FILENO, STDOUT_FILENO, {.checkSize = false, .alternateScreen = true});
  console.present();
  waitForKey(STDIN_FILENO);
  display.finish(console.screen());
  return display.writeError();
}

}  // namespace jubilaire
