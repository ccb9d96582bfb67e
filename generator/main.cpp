#include <iostream>
#include <sstream>

#include "clock.h"
#include "console.h"
#include "generator_run.h"
#include "terminal_display.h"
#include "terminal_io.h"

int main() {
  const jubilaire::SystemClock clock;
  jubilaire::TerminalDisplay display(jubilaire::standardOutput);
  jubilaire::Console console(&display);
  // Held back until the screen is finished, which would otherwise paint over it.
  std::ostringstream diagnostics;
  const int status = jubilaire::runGenerator(console, clock, diagnostics);
  display.finish(console.screen());
  std::cerr << diagnostics.str();
  return status;
}
