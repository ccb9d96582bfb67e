#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calendar.h"

namespace jubilaire {

struct GeneratorOptions {
  Calendar calendar = Calendar::Table;
  // The holiday packs, in the order given.
  std::vector<std::string> holidayFiles;
  // The region whose pack holidays are used; "" for the packs' own choice.
  std::string region;
  // No screen at all; the causes still go to standard error.
  bool quiet = false;
};

// JUBL's command line. Without arguments, the built-in table's run. After
// --help, --version or a usage error the program is done: nullopt, with the exit
// status in `exitStatus`.
std::optional<GeneratorOptions> generatorOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                                 std::ostream& err, int& exitStatus);

}  // namespace jubilaire
