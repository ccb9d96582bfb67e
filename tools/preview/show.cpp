#include "show.h"

#include <unistd.h>

#include "ansi_interpreter.h"
#include "console.h"
#include "key_wait.h"
#include "terminal_display.h"

namespace jubilaire {

void showOnTerminal(std::string_view ansiBytes) {
  TerminalDisplay display(STDOUT_FILENO);
  Console console(&display);
  AnsiInterpreter(console).feed(ansiBytes);
  if (!display.isTerminal()) {
    display.finish(console.screen());
    return;
  }
  const KeyWait keyWait(STDIN_FILENO, STDOUT_FILENO);
  console.present();
  keyWait.waitForKey();
  display.finish(console.screen());
}

}  // namespace jubilaire
