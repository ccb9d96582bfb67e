#include <unistd.h>

#include <iostream>

#include "clock.h"
#include "console.h"
#include "generator_run.h"
#include "terminal_display.h"

int main() {
  const jubilaire::SystemClock clock;
  jubilaire::TerminalDisplay display(STDOUT_FILENO);
  jubilaire::Console console(&display);
  const int status = jubilaire::runGenerator(console, clock, std::cerr);
  display.finish(console.screen());
  return status;
}
