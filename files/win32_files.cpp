#include "file_system.h"
#include "settings.h"

namespace jubilaire {

// The Win32 side calls the system directly, with no seam for tests beneath it.
class Files {};

Files& systemFiles() {
  static Files files;
  return files;
}

void replaceFiles(Files& files, const std::vector<NewContents>& contents) {
  for (const NewContents& file : contents) replaceFile(files, file.dosPath, file.bytes);
}

// Windows has no file size signal: a write past a quota already fails.
void reportFileSizeLimits() {}

std::string readSettingsFile(Files& files) { return readFile(files, settingsFileName); }

}  // namespace jubilaire
