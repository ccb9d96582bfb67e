#pragma once

#include <string>
#include <vector>

namespace jubilaire {

// The arguments with the system's own way of asking for help read as --help:
// on Windows a "/?" before any "--", as every command there takes it; on POSIX
// the arguments as they are.
std::vector<std::string> withNativeSwitches(std::vector<std::string> arguments);

}  // namespace jubilaire
