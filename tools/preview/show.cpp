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

// The bulletin is drawn whatever the terminal's size, as a caller's terminal would.
void showOnTerminal(std::string_view ansiBytes) {
  TerminalDisplay display(STDOUT_FILENO);
  Console console(&display);
  AnsiInterpreter(console).feed(ansiBytes);
  if (!display.isTerminal()) {
    display.finish(console.screen());
    return;
  }
  const TerminalSession session(STDIN_FILENO, STDOUT_FILENO, {.checkSize = false, .alternateScreen = true});
  console.present();
  waitForKey(STDIN_FILENO);
  display.finish(console.screen());
}

}  // namespace jubilaire
