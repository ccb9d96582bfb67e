#include <unistd.h>

#include <iostream>
#include <sstream>

#include "clock.h"
#include "console.h"
#include "generator_run.h"
#include "standard_descriptors.h"
#include "terminal_display.h"

int main() {
  jubilaire::openStandardDescriptors();
  const jubilaire::SystemClock clock;
  jubilaire::TerminalDisplay display(STDOUT_FILENO);
  jubilaire::Console console(&display);
  // Held back until the screen is finished, which would otherwise paint over it.
  std::ostringstream diagnostics;
  const int status = jubilaire::runGenerator(console, clock, diagnostics);
  display.finish(console.screen());
  std::cerr << diagnostics.str();
  return status;
}
