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

namespace {

int generate(jubilaire::Console& console, const jubilaire::GeneratorOptions& options, std::ostream& diagnostics) {
  const jubilaire::SystemClock clock;
  return jubilaire::runGenerator(console, jubilaire::systemFiles(), clock, diagnostics, options.calendar,
                                 options.holidayFiles);
}

// The run on standard output's screen; the causes are held back until the screen
// is finished, which would otherwise paint over them.
int generateOnScreen(const jubilaire::GeneratorOptions& options) {
  jubilaire::TerminalDisplay display(jubilaire::standardOutput,
                                     jubilaire::canDrawWholeScreen(jubilaire::standardOutput));
  jubilaire::Console console(&display);
  if (jubilaire::noColour()) console.setVideoMode(jubilaire::monochromeVideoMode);
  std::ostringstream diagnostics;
  const int status = generate(console, options, diagnostics);
  // A cause on the terminal goes below the box, not over its border.
  if (!diagnostics.view().empty())
    console.locate(std::min(jubilaire::lastDrawnRow(console.screen()) + 1, jubilaire::Screen::rows), 1);
  display.finish(console.screen());
  std::cerr << diagnostics.str();
  return jubilaire::checkedOutput("JUBL", display.writeError(), std::cerr, status);
}

}  // namespace

int main(int argc, char** argv) {
  if (!jubilaire::openStandardDescriptors()) jubilaire::failStandardOutput();
  jubilaire::reportBrokenPipes();
  jubilaire::reportFileSizeLimits();
  int status = 0;
  const auto options = jubilaire::generatorOptions(jubilaire::argumentsOf(argc, argv), std::cout, std::cerr, status);
  if (!options) return status;
  if (!options->quiet) return generateOnScreen(*options);
  jubilaire::Console unseen;
  return generate(unseen, *options, std::cerr);
}
