#include <stdlib.h>

#include <filesystem>

#include "file_system.h"
#include "temporary_directory.h"

namespace jubilaire {

namespace {

// TMPDIR when it names a directory, else /tmp: a bad environment stops nothing.
std::filesystem::path temporaryFilesDirectory() {
  std::error_code unusable;
  const std::filesystem::path named = std::filesystem::temp_directory_path(unusable);
  return unusable ? std::filesystem::path("/tmp") : named;
}

}  // namespace

std::string makeTemporaryDirectory(std::string_view prefix) {
  std::string path = (temporaryFilesDirectory() / (std::string(prefix) + "XXXXXX")).string();
  if (!mkdtemp(path.data())) throw fileError(path, "cannot make a scratch directory");
  return path;
}

}  // namespace jubilaire
