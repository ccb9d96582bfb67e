#pragma once

#include <filesystem>
#include <string>

#include "file_system.h"
#include "scratch_directory.h"

#ifdef _WIN32
#include "win32_files.h"
#else
#include <fcntl.h>
#include <unistd.h>

#include "posix_files.h"
#endif

namespace jubilaire {

// A fresh scratch directory and the file system a run in it sees: its relative
// paths start from the directory, and the process's working directory stays
// where it is.
class ScratchFiles {
 public:
#ifdef _WIN32
  ScratchFiles() : scratch_(ScratchDirectory::Apart{}), files_(scratch_.path().wstring()) {}
#else
  ScratchFiles()
      : scratch_(ScratchDirectory::Apart{}),
        fd_(open(scratch_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
        files_(fd_) {}
  ~ScratchFiles() { close(fd_); }
#endif
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;

  Files& files() { return files_; }
  const std::filesystem::path& path() const { return scratch_.path(); }
  std::filesystem::path operator/(const std::string& name) const { return scratch_.path() / name; }

 private:
  ScratchDirectory scratch_;
#ifdef _WIN32
  Win32Files files_;
#else
  int fd_;
  PosixFiles files_;
#endif
};

}  // namespace jubilaire
