#pragma once

#include <ostream>
#include <string_view>

namespace jubilaire {

// "PROGRAM: CAUSE" and a line end on `err`, the cause shown as shownText has it,
// in one write, so that the causes of runs at the same time never interleave
// within a line.
void writeCause(std::ostream& err, std::string_view program, std::string_view cause);

}  // namespace jubilaire
