#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "fake_cases.h"
#include "posix_files.h"

namespace jubilaire {

// The system's calls, each that matters to durability written down as it is
// made ("fsync file", "renameAt", "fsync directory", ...), and one of them made
// to fail when asked: the call `failing` fails with `failure`, or a write
// stops after half its bytes when `failure` is 0.
class RecordingFiles : public PosixFiles, public CallLog {
 public:
  using PosixFiles::PosixFiles;

  int failure = 0;

  ssize_t write(int fd, const void* bytes, size_t size) override {
    if (record("write " + kindOf(fd))) {
      if (failure != 0) return failed();
      return PosixFiles::write(fd, bytes, size / 2);
    }
    return PosixFiles::write(fd, bytes, size);
  }
  int fsync(int fd) override { return record("fsync " + kindOf(fd)) ? failed() : PosixFiles::fsync(fd); }
  int ftruncate(int fd, off_t size) override {
    return record("ftruncate") ? failed() : PosixFiles::ftruncate(fd, size);
  }
  // A close that fails has closed the descriptor all the same, as on Linux.
  int close(int fd) override {
    const bool fails = record("close " + kindOf(fd));
    const int result = PosixFiles::close(fd);
    return fails ? failed() : result;
  }
  int renameAt(int directory, const char* from, const char* to) override {
    return record("renameAt") ? failed() : PosixFiles::renameAt(directory, from, to);
  }
  int lock(int fd, short type) override { return record("lock") ? failed() : PosixFiles::lock(fd, type); }

 private:
  int failed() const {
    errno = failure;
    return -1;
  }
  std::string kindOf(int fd) {
    struct stat st;
    if (PosixFiles::fstat(fd, st) != 0) return "?";
    return S_ISDIR(st.st_mode) ? "directory" : "file";
  }
};

}  // namespace jubilaire
