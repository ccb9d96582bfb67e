#include <unistd.h>

#include "editor_program.h"
#include "standard_descriptors.h"

int main() {
  jubilaire::openStandardDescriptors();
  return jubilaire::runEditorProgram(STDIN_FILENO, STDOUT_FILENO);
}
