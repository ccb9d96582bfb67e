#include "editor_program.h"

#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cause_line.h"
#include "editor_run.h"
#include "editor_screens.h"
#include "file_system.h"
#include "key_source.h"
#include "program_arguments.h"
#include "settings.h"
#include "terminal_display.h"
#include "terminal_port.h"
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

constexpr std::string_view usage =
    "Usage: JUBLCFG\n"
    "       JUBLCFG --help | --version\n"
    "\n"
    "The full-screen form that writes JUBLDT.DAT, the settings of JUBL, in the\n"
    "working directory: the paths of the ANSI, ASCII and RIP bulletins, and whether\n"
    "the ANSI and RIP bulletins clear the caller's screen. Every run starts from the\n"
    "defaults.\n"
    "\n"
    "  -h, --help     this text\n"
    "  -V, --version  the version\n";

const ProgramInfo jublcfg = {.name = "JUBLCFG", .usage = usage, .options = {}};

// A form that the operator cannot see, or that the terminal cannot hold.
struct CannotShowForm : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Keys from a terminal are an operator's, who must see the form; with both ends
// piped a script drives it blind.
void checkTerminal(int inputFd, int outputFd) {
  if (isTerminal(inputFd) && !isTerminal(outputFd)) throw CannotShowForm("standard output is not a terminal");
  if (isTerminal(outputFd) && dumbTerminal()) throw CannotShowForm("the terminal (TERM=dumb) cannot show the form");
}

// The errno of a failed write of the screen, once the form is done.
int editOnTerminal(int inputFd, int outputFd) {
  checkTerminal(inputFd, outputFd);
  const TerminalSession session(inputFd, outputFd, {.minimumColumns = formColumns, .minimumRows = formBottomRow});
  TerminalDisplay display(outputFd);
  Console* shown = nullptr;
  const std::unique_ptr<KeySource> keys = openSessionKeys(inputFd, [&] {
    display.invalidate();
    if (shown) shown->present();
  });
  Console console(&display, keys.get());
  if (noColour()) console.setVideoMode(monochromeVideoMode);
  shown = &console;
  {
    const FinishDisplay finish(display, console);
    runEditor(console, [](const Settings& settings) { writeSettings(systemFiles(), settings); });
  }
  return display.writeError();
}

int failed(std::string_view message, int status = failureStatus) {
  writeCause(std::cerr, "JUBLCFG", message);
  return status;
}

}  // namespace

int runJublcfg(const std::vector<std::string>& arguments, int inputFd, int outputFd) {
  int status = 0;
  if (!readCommandLine(jublcfg, arguments, std::cout, std::cerr, status)) return status;
  try {
    return checkedOutput(jublcfg.name, editOnTerminal(inputFd, outputFd), std::cerr, 0);
  } catch (const CannotShowForm& e) {
    return failed(e.what());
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
