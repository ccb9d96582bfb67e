#include <iostream>
#include <string>
#include <vector>

#include "preview.h"

int main(int argc, char** argv) {
  return jubilaire::runPreview(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
