#pragma once

#include <string>
#include <vector>

namespace jubilaire {

// JUBL with its command line, on standard output's screen (none with --quiet),
// causes on standard error. Returns the exit status.
int runJubl(const std::vector<std::string>& arguments);

}  // namespace jubilaire
