#include "show.h"

#include <unistd.h>

#include "ansi_interpreter.h"
#include "console.h"
#include "fd_key_source.h"
#include "terminal_display.h"
#include "terminal_session.h"

namespace jubilaire {
namespace {

// The bulletin needs every cell of the screen, on a screen of its own.
constexpr SessionOptions bulletinSession = {
    .minimumColumns = Screen::columns, .minimumRows = Screen::rows, .alternateScreen = true};

// Any key, or the end of the input. The screen is drawn again after a resize or
// a stop.
void waitForKey(int inputFd, const TerminalSession& session, TerminalDisplay& display, Console& console) {
  FdKeySource keys(inputFd, TypeAhead::InTurn, session.resizeFd(), [&] {
    display.invalidate();
    console.present();
  });
  try {
    keys.readKey();
  } catch (const EndOfInput&) {
  } catch (const BreakKey&) {
  }
}

}  // namespace

int showOnTerminal(std::string_view ansiBytes) {
  TerminalDisplay display(STDOUT_FILENO);
  Console console(&display);
  AnsiInterpreter(console).feed(ansiBytes);
  if (!display.isTerminal()) {
    display.finish(console.screen());
    return display.writeError();
  }
  const TerminalSession session(STDIN_FILENO, STDOUT_FILENO, bulletinSession);
  console.present();
  waitForKey(STDIN_FILENO, session, display, console);
  display.finish(console.screen());
  return display.writeError();
}

}  // namespace jubilaire
