#include <iostream>

#include "preview.h"
#include "program_arguments.h"

int main(int argc, char** argv) {
  jubilaire::reportBrokenPipes();
  return jubilaire::runPreview(jubilaire::argumentsOf(argc, argv), std::cout, std::cerr);
}
