#pragma once

#include <span>
#include <string>
#include <string_view>

namespace jubilaire {

// One exit status of a program and what it means, as --help says it.
struct ExitStatus {
  std::string_view program;
  int status;
  std::string_view meaning;
};

// Every exit status of JUBL, JUBLCFG and jubl-preview, each program's in the
// order its manual page lists them.
std::span<const ExitStatus> exitStatuses();

// "Exit status: 0 done, 1 ...", wrapped to lines of at most 80 columns, for the
// end of the program's --help; empty for a program without a table.
std::string exitStatusText(std::string_view program);

}  // namespace jubilaire
