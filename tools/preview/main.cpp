/*
 * Runs two setup calls before runPreview, whose result becomes the program's exit status.
 */
#include <iostream>

#include "preview.h"
#include "program_arguments.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  jubilaire::openStandardDescriptors();
  jubilaire::reportBrokenPipes();
  return jubilaire::runPreview(jubilaire::argumentsOf(argc, argv), std::cout, std::cerr);
}
