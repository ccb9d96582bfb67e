#pragma once

#include <string>
#include <string_view>

namespace jubilaire {

// Makes a new empty directory, named from `prefix`, in the system's directory for
// temporary files, and returns its path; throws FileError.
std::string makeTemporaryDirectory(std::string_view prefix);

}  // namespace jubilaire
