#pragma once

#include <string>
#include <vector>

namespace jubilaire {

// JUBLCFG with its command line: keys from `inputFd`, the screen on `outputFd`.
// Returns the exit status: 0 at the normal end, 130 after Ctrl-C, 1 after any
// failure, which is named on standard error once the terminal is restored, 64
// after a wrong argument.
int runJublcfg(const std::vector<std::string>& arguments, int inputFd, int outputFd);

}  // namespace jubilaire
