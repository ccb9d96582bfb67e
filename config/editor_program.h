#pragma once

namespace jubilaire {

// JUBLCFG on its terminal: keys from `inputFd`, the screen on `outputFd`. Returns
// the exit status: 0 at the normal end, 130 after Ctrl-C, 1 after any failure,
// which is named on standard error once the terminal is restored.
int runEditorProgram(int inputFd, int outputFd);

}  // namespace jubilaire
