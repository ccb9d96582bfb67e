#include "ansi_interpreter.h"
#include "console.h"
#include "fd_key_source.h"
#include "show.h"
#include "terminal_display.h"
#include "terminal_io.h"
#include "terminal_session.h"

namespace jubilaire {
namespace {

// Any key, Ctrl-C included, or the end of the input.
void waitForKey(const TerminalSession& session) {
  try {
    openSessionKeys(session, standardInput, {})->readKey();
  } catch (const BreakKey&) {
  } catch (const EndOfInput&) {
  }
}

}  // namespace

// The bulletin is drawn whatever the console's size, as a caller's terminal would.
void showOnTerminal(std::string_view ansiBytes) {
  TerminalDisplay display(standardOutput);
  Console console(&display);
  AnsiInterpreter(console).feed(ansiBytes);
  if (!display.isTerminal()) {
    display.finish(console.screen());
    return;
  }
  const TerminalSession session(standardInput, standardOutput, {.checkSize = false, .alternateScreen = true});
  console.present();
  waitForKey(session);
  display.finish(console.screen());
}

}  // namespace jubilaire
