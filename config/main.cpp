#include <unistd.h>

#include "editor_program.h"
#include "program_arguments.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  jubilaire::openStandardDescriptors();
  jubilaire::reportBrokenPipes();
  return jubilaire::runJublcfg(jubilaire::argumentsOf(argc, argv), STDIN_FILENO, STDOUT_FILENO);
}
