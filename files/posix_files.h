#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "file_system.h"

namespace jubilaire {

// This side's system calls beneath reading, replacing and appending files. Each returns
// as the call does, -1 with errno set on a failure, so that a test can watch the
// calls or fail any one of them.
class PosixFileCalls : public Files {
 public:
  // The directory a relative path starts from.
  virtual int workingDirectory() = 0;
  virtual int openAt(int directory, const char* name, int flags, mode_t mode) = 0;
  virtual ssize_t read(int fd, void* buffer, size_t size) = 0;
  virtual ssize_t readAt(int fd, void* buffer, size_t size, off_t offset) = 0;
  virtual ssize_t write(int fd, const void* bytes, size_t size) = 0;
  virtual ssize_t writeAt(int fd, const void* bytes, size_t size, off_t offset) = 0;
  virtual int fsync(int fd) = 0;
  virtual int ftruncate(int fd, off_t size) = 0;
  virtual int close(int fd) = 0;
  virtual int fstat(int fd, struct stat& st) = 0;
  // The entry itself, a link not followed.
  virtual int fstatAt(int directory, const char* name, struct stat& st) = 0;
  // Whether the running user may write the entry, by its effective ids.
  virtual int writableAt(int directory, const char* name) = 0;
  // The target of the link open as `link` (by O_PATH | O_NOFOLLOW).
  virtual ssize_t readLink(int link, char* buffer, size_t size) = 0;
  virtual int renameAt(int directory, const char* from, const char* to) = 0;
  // Gives the unnamed file open as `fd` a name in `directory`.
  virtual int linkAt(int fd, int directory, const char* name) = 0;
  virtual int unlinkAt(int directory, const char* name) = 0;
  virtual int fchmod(int fd, mode_t mode) = 0;
  virtual int fchown(int fd, uid_t owner, gid_t group) = 0;
  // An advisory lock on the whole file (F_WRLCK, waiting for it) or its release (F_UNLCK).
  virtual int lock(int fd, short type) = 0;
  virtual int names(int directory, std::vector<std::string>& names) = 0;
};

// The system's own calls, with relative paths from `workingDirectory`, the
// process's working directory unless given.
// Every Files on this side is one.
inline PosixFileCalls& posixCalls(Files& files) { return static_cast<PosixFileCalls&>(files); }

class PosixFiles : public PosixFileCalls {
 public:
  explicit PosixFiles(int workingDirectory);
  PosixFiles();
  int workingDirectory() override { return workingDirectory_; }
  int openAt(int directory, const char* name, int flags, mode_t mode) override;
  ssize_t read(int fd, void* buffer, size_t size) override;
  ssize_t readAt(int fd, void* buffer, size_t size, off_t offset) override;
  ssize_t write(int fd, const void* bytes, size_t size) override;
  ssize_t writeAt(int fd, const void* bytes, size_t size, off_t offset) override;
  int fsync(int fd) override;
  int ftruncate(int fd, off_t size) override;
  int close(int fd) override;
  int fstat(int fd, struct stat& st) override;
  int fstatAt(int directory, const char* name, struct stat& st) override;
  int writableAt(int directory, const char* name) override;
  ssize_t readLink(int link, char* buffer, size_t size) override;
  int renameAt(int directory, const char* from, const char* to) override;
  int linkAt(int fd, int directory, const char* name) override;
  int unlinkAt(int directory, const char* name) override;
  int fchmod(int fd, mode_t mode) override;
  int fchown(int fd, uid_t owner, gid_t group) override;
  int lock(int fd, short type) override;
  int names(int directory, std::vector<std::string>& names) override;

 private:
  int workingDirectory_;
};

}  // namespace jubilaire
