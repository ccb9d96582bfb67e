#include <filesystem>

#include "preview_scratch.h"
#include "temporary_directory.h"

namespace jubilaire {

// A Windows path is a DOS path already.
PreviewScratch::PreviewScratch()
    : path_(makeTemporaryDirectory("jubl-preview.")), dosDirectory_(path_), files_(&systemFiles(), [](Files*) {}) {}

PreviewScratch::~PreviewScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace jubilaire
