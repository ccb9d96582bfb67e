#pragma once

#include <filesystem>
#include <string>

#include "file_system.h"
#include "scratch_directory.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include "files.h"
#endif

namespace jubilaire {

// A fresh scratch directory and the file system a run in it sees. On POSIX its
// relative paths start from the directory's descriptor, and the process's working
// directory stays where it is; the Win32 side has no such seam, and there the
// directory is the working one while the object lives.
class ScratchFiles {
 public:
#ifdef _WIN32
  ScratchFiles() = default;
  Files& files() { return systemFiles(); }
#else
  ScratchFiles()
      : scratch_(ScratchDirectory::Apart{}),
        fd_(open(scratch_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
        files_(fd_) {}
  ~ScratchFiles() { close(fd_); }
  Files& files() { return files_; }
#endif
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;

  const std::filesystem::path& path() const { return scratch_.path(); }
  std::filesystem::path operator/(const std::string& name) const { return scratch_.path() / name; }

 private:
  ScratchDirectory scratch_;
#ifndef _WIN32
  int fd_;
  PosixFiles files_;
#endif
};

}  // namespace jubilaire
