#include "generator_program.h"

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
#include "terminal_display.h"
#include "terminal_port.h"

namespace jubilaire {

namespace {

int generate(Console& console, const GeneratorOptions& options, std::ostream& diagnostics) {
  const SystemClock clock;
  return runGenerator(console, systemFiles(), clock, diagnostics, options.calendar, options.holidayFiles,
                      options.region);
}

// The run on standard output's screen; the causes are held back until the screen
// is finished, which would otherwise paint over them.
int generateOnScreen(const GeneratorOptions& options) {
  TerminalDisplay display(standardOutput, canDrawWholeScreen(standardOutput));
  Console console(&display);
  if (noColour()) console.setVideoMode(monochromeVideoMode);
  std::ostringstream diagnostics;
  const int status = generate(console, options, diagnostics);
  // A cause on the terminal goes below the box, not over its border.
  if (!diagnostics.view().empty()) console.locate(std::min(lastDrawnRow(console.screen()) + 1, Screen::rows), 1);
  display.finish(console.screen());
  std::cerr << diagnostics.str();
  return checkedOutput("JUBL", display.writeError(), std::cerr, status);
}

}  // namespace

int runJubl(const std::vector<std::string>& arguments) {
  int status = 0;
  const auto options = generatorOptions(arguments, std::cout, std::cerr, status);
  if (!options) return status;
  if (!options->quiet) return generateOnScreen(*options);
  Console unseen;
  return generate(unseen, *options, std::cerr);
}

}  // namespace jubilaire
