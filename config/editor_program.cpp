#include "editor_program.h"

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "editor_run.h"
#include "editor_screens.h"
#include "fd_key_source.h"
#include "file_system.h"
#include "settings.h"
#include "terminal_display.h"
#include "terminal_io.h"
#include "terminal_session.h"

namespace jubilaire {
namespace {

constexpr int failureStatus = 1;
constexpr int breakStatus = 130;

// The display ends with the screen as it is. After a failure the cursor goes to
// a fresh line below the form, where the failure's message will stand: on a
// terminal of just the form's rows the screen scrolls by one.
class FinishDisplay {
 public:
  FinishDisplay(TerminalDisplay& display, Console& console)
      : display_(display), console_(console), exceptions_(std::uncaught_exceptions()) {}
  ~FinishDisplay() {
    const bool failed = std::uncaught_exceptions() > exceptions_;
    if (failed) console_.locate(formBottomRow, 1);
    display_.finish(console_.screen());
    if (failed && display_.isTerminal()) display_.send("\r\n");
  }

 private:
  TerminalDisplay& display_;
  Console& console_;
  int exceptions_;
};

void editOnTerminal(int inputFd, int outputFd) {
  TerminalSession session(inputFd, outputFd);
  TerminalDisplay display(outputFd);
  Console* shown = nullptr;
  const std::unique_ptr<KeySource> keys = openSessionKeys(session, inputFd, [&] {
    display.invalidate();
    if (shown) shown->present();
  });
  Console console(&display, keys.get());
  shown = &console;
  const FinishDisplay finish(display, console);
  runEditor(console, writeSettings);
}

int failed(std::string_view message, int status = failureStatus) {
  std::cerr << "JUBLCFG: " << message << '\n';
  return status;
}

}  // namespace

int runEditorProgram(int inputFd, int outputFd) {
  try {
    editOnTerminal(inputFd, outputFd);
    return 0;
  } catch (const TerminalTooSmall& e) {
    return failed(e.what());
  } catch (const BreakKey&) {
    return failed("stopped by Ctrl-C; JUBLDT.DAT was not changed", breakStatus);
  } catch (const EndOfInput&) {
    return failed("the key input ended before the form was finished; JUBLDT.DAT was not changed");
  } catch (const FileError& e) {
    return failed(std::string("the settings were not saved: ") + e.what());
  } catch (const std::exception& e) {
    return failed(std::string("run-time error: ") + e.what());
  }
}

}  // namespace jubilaire
