#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "posix_files.h"
#include "preview_scratch.h"
#include "temporary_directory.h"

namespace jubilaire {

// Relative paths start from the directory's descriptor: the directory's own
// path is only ever the system's, to open it and to remove it at the end.
PreviewScratch::PreviewScratch() : path_(makeTemporaryDirectory("jubl-preview.")) {
  const int directory = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (directory < 0) {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    throw FileError(path_ + ": cannot open the scratch directory");
  }
  files_ = std::shared_ptr<Files>(new PosixFiles(directory), [directory](Files* files) {
    delete files;
    close(directory);
  });
}

PreviewScratch::~PreviewScratch() {
  files_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace jubilaire
