/*
 * Makes a new directory under the system's temporary path, its name built from the prefix, process
 * id, tick count and a serial number that grows with each try.
 */
#include <windows.h>

#include <filesystem>

#include "file_system.h"
#include "temporary_directory.h"

namespace jubilaire {

// A name taken by another process is passed over for the next.
std::string makeTemporaryDirectory(std::string_view prefix) {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  const std::string stem = std::string(prefix) + std::to_string(GetCurrentProcessId()) + "-";
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::filesystem::path path = base / (stem + std::to_string(GetTickCount64() % 100000) + std::to_string(++serial));
    if (CreateDirectoryW(path.c_str(), nullptr)) return path.string();
    // Another name helps only against a collision; a failure such as a missing parent would
    // repeat, so it goes straight to the throw.
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw FileError((base / (stem + "*")).string() + ": cannot make a scratch directory");
}

}  // namespace jubilaire
