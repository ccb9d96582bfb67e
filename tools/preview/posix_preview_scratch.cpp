#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "files.h"
#include "preview_scratch.h"
#include "temporary_directory.h"

namespace jubilaire {

// Relative paths start from the directory's descriptor: the path of the
// directory is used as the system's path only, once, to open it.
PreviewScratch::PreviewScratch() : path_(makeTemporaryDirectory("jubl-preview.")) {
  descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor_ < 0) {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    throw FileError(path_ + ": cannot open the scratch directory");
  }
  files_ = std::make_shared<PosixFiles>(descriptor_);
}

PreviewScratch::~PreviewScratch() {
  close(descriptor_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace jubilaire
