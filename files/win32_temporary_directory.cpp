#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "file_system.h"
#include "temporary_directory.h"

namespace jubilaire {

namespace {

std::optional<std::filesystem::path> directoryIn(const char* variable, const char* below) {
  const char* value = std::getenv(variable);
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value) / below;
}

// TMP or TEMP when it names a directory, else the user's own and then the
// system's directory for temporary files: a bad environment stops nothing.
std::filesystem::path temporaryFilesDirectory() {
  std::error_code unusable;
  const std::filesystem::path named = std::filesystem::temp_directory_path(unusable);
  if (!unusable) return named;
  for (const auto& candidate : {directoryIn("LOCALAPPDATA", "Temp"), directoryIn("SystemRoot", "Temp")}) {
    if (candidate && std::filesystem::is_directory(*candidate, unusable)) return *candidate;
  }
  return std::filesystem::current_path(unusable);
}

}  // namespace

// A name taken by another process is passed over for the next.
std::string makeTemporaryDirectory(std::string_view prefix) {
  const std::filesystem::path base = temporaryFilesDirectory();
  const std::string stem = std::string(prefix) + std::to_string(GetCurrentProcessId()) + "-";
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::filesystem::path path =
        base / (stem + std::to_string(GetTickCount64() % 100000) + std::to_string(++serial));
    if (CreateDirectoryW(path.c_str(), nullptr)) return path.string();
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw fileError((base / (stem + "*")).string(), "cannot make a scratch directory");
}

}  // namespace jubilaire
