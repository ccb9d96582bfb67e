/*
 * Carries out the file calls on the real system, mostly by handing the arguments straight on and
 * leaving errno for the caller to read. Beyond that, opens get close-on-exec, locking outlasts
 * signals, and listing a directory works on a descriptor of its own. One shared instance serves
 * the whole process.
 */
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "file_system.h"
#include "posix_files.h"

namespace jubilaire {

PosixFiles::PosixFiles(int workingDirectory) : workingDirectory_(workingDirectory) {}

PosixFiles::PosixFiles() : PosixFiles(AT_FDCWD) {}

int PosixFiles::openAt(int directory, const char* name, int flags, mode_t mode) {
  return ::openat(directory, name, flags | O_CLOEXEC, mode);
}

ssize_t PosixFiles::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }

ssize_t PosixFiles::readAt(int fd, void* buffer, size_t size, off_t offset) {
  // Leaves the descriptor's own offset where it was, unlike read.
  return ::pread(fd, buffer, size, offset);
}

ssize_t PosixFiles::write(int fd, const void* bytes, size_t size) { return ::write(fd, bytes, size); }

ssize_t PosixFiles::writeAt(int fd, const void* bytes, size_t size, off_t offset) {
  return ::pwrite(fd, bytes, size, offset);
}

int PosixFiles::fsync(int fd) { return ::fsync(fd); }

int PosixFiles::ftruncate(int fd, off_t size) { return ::ftruncate(fd, size); }

int PosixFiles::close(int fd) { return ::close(fd); }

int PosixFiles::fstat(int fd, struct stat& st) { return ::fstat(fd, &st); }

int PosixFiles::fstatAt(int directory, const char* name, struct stat& st) {
  return ::fstatat(directory, name, &st, AT_SYMLINK_NOFOLLOW);
}

int PosixFiles::writableAt(int directory, const char* name) {
  // 0 means writable, so callers test for a nonzero result to find a read-only entry.
  return ::faccessat(directory, name, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW);
}

// The target comes without a closing NUL and is cut silently to fit, so a length equal to `size`
// may be a partial target.
ssize_t PosixFiles::readLink(int link, char* buffer, size_t size) { return ::readlinkat(link, "", buffer, size); }

int PosixFiles::renameAt(int directory, const char* from, const char* to) {
  return ::renameat(directory, from, directory, to);
}

int PosixFiles::linkAt(int fd, int directory, const char* name) {
  // The descriptor's entry under /proc leads to the open file, so fd 7 is linked through
  // /proc/self/fd/7; this needs /proc mounted.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), directory, name, AT_SYMLINK_FOLLOW);
}

int PosixFiles::unlinkAt(int directory, const char* name) { return ::unlinkat(directory, name, 0); }

int PosixFiles::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int PosixFiles::fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int PosixFiles::lock(int fd, short type) {
  // Zeroed start and length cover the file from its first byte to its end, however far it grows.
  // Such a lock belongs to the process and is lost when any of its descriptors for that file is
  // closed.
  struct flock whole {};
  whole.l_type = type;
  whole.l_whence = SEEK_SET;
  for (;;) {
    const int result = ::fcntl(fd, F_SETLKW, &whole);
    if (result == 0 || errno != EINTR) return result;
  }
}

int PosixFiles::names(int directory, std::vector<std::string>& names) {
  // Opened anew because closedir closes the descriptor it was given, and the caller still needs
  // `directory`.
  const int listFd = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return -1;
  DIR* entries = ::fdopendir(listFd);
  if (!entries) {
    ::close(listFd);
    return -1;
  }
  while (const dirent* entry = ::readdir(entries)) names.emplace_back(entry->d_name);
  ::closedir(entries);
  return 0;
}

Files& systemFiles() {
  static PosixFiles files;
  return files;
}

}  // namespace jubilaire
