#include "show.h"

#include "ansi_interpreter.h"
#include "console.h"
#include "terminal_display.h"
#include "terminal_port.h"
#include "terminal_session.h"

namespace jubilaire {
namespace {

// The bulletin needs every cell of the screen, on a screen of its own.
constexpr SessionOptions bulletinSession = {
    .minimumColumns = Screen::columns, .minimumRows = Screen::rows, .alternateScreen = true};

// Any key, Ctrl-C included, or the end of the input. The screen is drawn again
// after a resize or a stop.
void waitForKey(TerminalDisplay& display, Console& console) {
  try {
    openSessionKeys(standardInput, [&] {
      display.invalidate();
      console.present();
    })->readKey();
  } catch (const BreakKey&) {
  } catch (const EndOfInput&) {
  }
}

}  // namespace

int showOnTerminal(std::string_view ansiBytes) {
  TerminalDisplay display(standardOutput);
  Console console(&display);
  AnsiInterpreter(console).feed(ansiBytes);
  if (!display.isTerminal()) {
    display.finish(console.screen());
    return display.writeError();
  }
  const TerminalSession session(standardInput, standardOutput, bulletinSession);
  console.present();
  waitForKey(display, console);
  display.finish(console.screen());
  return display.writeError();
}

}  // namespace jubilaire
