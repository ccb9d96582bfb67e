/*
 * Calls the set-up of descriptors, broken pipes and file size limits before runJublcfg, whose
 * result becomes the exit status.
 */
#include "editor_program.h"
#include "file_system.h"
#include "program_arguments.h"
#include "standard_descriptors.h"
#include "terminal_port.h"

int main(int argc, char** argv) {
  if (!jubilaire::openStandardDescriptors()) jubilaire::failStandardOutput();
  jubilaire::reportBrokenPipes();
  jubilaire::reportFileSizeLimits();
  return jubilaire::runJublcfg(jubilaire::argumentsOf(argc, argv), jubilaire::standardInput, jubilaire::standardOutput);
}
