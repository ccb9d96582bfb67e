#include <algorithm>
#include <iostream>
#include <sstream>

#include "clock.h"
#include "console.h"
#include "file_system.h"
#include "generator_options.h"
#include "generator_run.h"
#include "plain_text.h"
#include "program_arguments.h"
#include "standard_descriptors.h"
#include "terminal_display.h"
#include "terminal_port.h"

int main(int argc, char** argv) {
  if (!jubilaire::openStandardDescriptors()) jubilaire::failStandardOutput();
  jubilaire::reportBrokenPipes();
  jubilaire::reportFileSizeLimits();
  int status = 0;
  const auto options = jubilaire::generatorOptions(jubilaire::argumentsOf(argc, argv), std::cout, std::cerr, status);
  if (!options) return status;
  const jubilaire::SystemClock clock;
  jubilaire::TerminalDisplay display(jubilaire::standardOutput,
                                     jubilaire::canDrawWholeScreen(jubilaire::standardOutput));
  jubilaire::Console console(&display);
  if (jubilaire::noColour()) console.setVideoMode(jubilaire::monochromeVideoMode);
  // Held back until the screen is finished, which would otherwise paint over it.
  std::ostringstream diagnostics;
  status = jubilaire::runGenerator(console, jubilaire::systemFiles(), clock, diagnostics, options->calendar,
                                   options->holidayFiles);
  // A cause on the terminal goes below the box, not over its border.
  if (!diagnostics.view().empty())
    console.locate(std::min(jubilaire::lastDrawnRow(console.screen()) + 1, jubilaire::Screen::rows), 1);
  display.finish(console.screen());
  std::cerr << diagnostics.str();
  return jubilaire::checkedOutput("JUBL", display.writeError(), std::cerr, status);
}
