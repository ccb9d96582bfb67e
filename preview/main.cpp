/*
 * Readies the standard descriptors, broken pipes and file size limits before runPreview writes
 * anything, and exits with its status.
 */
#include <iostream>

#include "file_system.h"
#include "preview.h"
#include "program_arguments.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  if (!jubilaire::openStandardDescriptors()) jubilaire::failStandardOutput();
  jubilaire::reportBrokenPipes();
  jubilaire::reportFileSizeLimits();
  return jubilaire::runPreview(jubilaire::argumentsOf(argc, argv), std::cout, std::cerr);
}
