#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "temporary_directory.h"

namespace jubilaire {

// A fresh empty directory that is the working directory while the object lives.
class ScratchDirectory {
 public:
  ScratchDirectory() : previous_(std::filesystem::current_path()), path_(makeTemporaryDirectory("jubl-test-")) {
    std::filesystem::current_path(path_);
  }
  // Clean-up runs in a destructor and must not throw: whatever a test left behind
  // (a directory closed to writing, a read-only file) is opened up and removed.
  ~ScratchDirectory() {
    std::error_code ignored;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
    makeEverythingWritable();
    std::filesystem::remove_all(path_, ignored);
  }
  // Made apart, for a test that reaches it through a descriptor and leaves the
  // working directory where it is.
  struct Apart {};
  explicit ScratchDirectory(Apart) : path_(makeTemporaryDirectory("jubl-test-")) {}
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  // A directory without write permission keeps its entries, and Windows removes no
  // read-only file; a directory without search permission hides what it holds.
  void makeEverythingWritable() const {
    std::error_code ignored;
    openUp(path_, std::filesystem::perms::owner_all);
    std::filesystem::recursive_directory_iterator entry(path_, ignored), end;
    for (; entry != end; entry.increment(ignored)) {
      if (entry->is_symlink(ignored)) continue;
      if (entry->is_directory(ignored)) {
        openUp(entry->path(), std::filesystem::perms::owner_all);
      } else if (entry->is_regular_file(ignored)) {
        openUp(entry->path(), std::filesystem::perms::owner_write);
      }
    }
  }

  static void openUp(const std::filesystem::path& path, std::filesystem::perms perms) {
    std::error_code ignored;
    std::filesystem::permissions(path, perms, std::filesystem::perm_options::add, ignored);
  }

  std::filesystem::path previous_;
  std::filesystem::path path_;
};

inline std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void putFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace jubilaire
