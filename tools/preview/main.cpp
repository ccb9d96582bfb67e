#include <iostream>
#include <string>
#include <vector>

#include "preview.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  jubilaire::openStandardDescriptors();
  return jubilaire::runPreview(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
