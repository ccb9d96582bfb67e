/*
 * Makes a new scratch directory under the system's temporary directory.
 */
#include <stdlib.h>

#include <filesystem>

#include "file_system.h"
#include "temporary_directory.h"

namespace jubilaire {

std::string makeTemporaryDirectory(std::string_view prefix) {
  std::string path = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp replaces the six X's in path's own buffer, leaving the real name.
  if (!mkdtemp(path.data())) throw FileError(path + ": cannot make a scratch directory");
  return path;
}

}  // namespace jubilaire
