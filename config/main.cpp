#include "editor_program.h"
#include "terminal_io.h"

int main() { return jubilaire::runEditorProgram(jubilaire::standardInput, jubilaire::standardOutput); }
