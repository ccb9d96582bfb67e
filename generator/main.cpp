#include <iostream>

#include "clock.h"
#include "console.h"
#include "generator_run.h"

int main() {
  const jubilaire::SystemClock clock;
  // TODO(lead): show the screen once console/terminal_display.h lands on main.
  jubilaire::Console console;
  return jubilaire::runGenerator(console, clock, std::cerr);
}
