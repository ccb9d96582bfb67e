#pragma once

#include <string>
#include <string_view>

namespace jubilaire {

// Where a DOS path leads on Linux. Each name along it is matched without regard to
// letter case when no entry has it exactly, since DOS names ignore case; a name
// with no match stays as written, so a new file gets the name as written. Throws
// FileError for a path that no file name can hold.
std::string linuxPath(std::string_view dosPath);

}  // namespace jubilaire
