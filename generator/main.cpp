/*
 * Prepares the process, the standard descriptors first, then hands over to runJubl, whose result
 * is the exit status.
 */
#include "file_system.h"
#include "generator_program.h"
#include "program_arguments.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  if (!jubilaire::openStandardDescriptors()) jubilaire::failStandardOutput();
  jubilaire::reportBrokenPipes();
  jubilaire::reportFileSizeLimits();
  return jubilaire::runJubl(jubilaire::argumentsOf(argc, argv));
}
