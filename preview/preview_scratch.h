#pragma once

#include <memory>
#include <string>

#include "file_system.h"

namespace jubilaire {

// A directory of its own for the files behind --show and --png, made in the
// system's directory for temporary files and gone again afterwards. Its files
// are reached through `files()` by DOS paths in `dosDirectory()`, so that
// nothing in the directory's own path (a backslash in TMPDIR, say) is ever read
// as a DOS path.
class PreviewScratch {
 public:
  PreviewScratch();
  ~PreviewScratch();
  PreviewScratch(const PreviewScratch&) = delete;
  PreviewScratch& operator=(const PreviewScratch&) = delete;

  Files& files() { return *files_; }
  // Empty where the files' relative paths start in the directory itself.
  const std::string& dosDirectory() const { return dosDirectory_; }

 private:
  std::string path_;
  std::string dosDirectory_;
  // Each side's, with what it holds open going when it goes.
  std::shared_ptr<Files> files_;
};

}  // namespace jubilaire
