#include <unistd.h>

#include "editor_program.h"

int main() { return jubilaire::runEditorProgram(STDIN_FILENO, STDOUT_FILENO); }
