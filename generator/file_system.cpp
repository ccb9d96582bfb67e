/*
 * Reads, replaces and appends to files named by DOS paths, using POSIX calls on the path that
 * linuxPath gives. Replacing follows symbolic links first, then fills a temporary file and renames
 * it over the target or, for a non-regular file, writes straight into it. Errors travel as errno
 * values up to fail, which throws FileError, so an errno has to be saved before a later close or
 * unlink can change it.
 */
#include "file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "linux_path.h"

namespace jubilaire {

namespace {

// The path as written and, where it leads to another on Linux, that one too.
std::string bothPaths(std::string_view dosPath) {
  const std::string path = linuxPath(dosPath);
  return path == dosPath ? path : std::string(dosPath) + " (" + path + ")";
}

[[noreturn]] void fail(std::string_view dosPath, int error) {
  throw FileError(bothPaths(dosPath) + ": " + std::strerror(error));
}

// A symbolic link is followed to the file it names, so the file is replaced and
// the link stays.
std::string followLinks(std::string path) {
  // The bound ends a chain of links that loops, such as a to b to a; the path reached by then is
  // returned, and the calls that follow report what is wrong with it.
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[4096];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    // readlink cuts a long target without notice, so a full buffer counts as a failure.
    if (length < 0 || length == sizeof target) return path;
    const std::string_view named(target, length);
    // A relative target counts from the link's own directory: /a/b linking to c gives /a/c.
    const size_t slash = path.rfind('/');
    path = named.starts_with('/') || slash == std::string::npos ? std::string(named)
                                                                : path.substr(0, slash + 1) + std::string(named);
  }
  return path;
}

std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

bool readOnly(const std::string& path, const struct stat& st) {
  // The mode bits are tested as well because faccessat lets root write even where no write bit is
  // set.
  return (st.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// Writes everything or returns the errno of the failure.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno; it is reported as a full disk, since repeating it might
    // never end.
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    bytes.remove_prefix(written);
  }
  return 0;
}

int writeAndClose(int fd, std::string_view bytes) {
  const int error = writeAll(fd, bytes);
  // close can report a write error that came late, but an earlier error is the one kept.
  if (close(fd) != 0 && error == 0) return errno;
  return error;
}

void writeInPlace(std::string_view dosPath, const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) fail(dosPath, errno);
  if (const int error = writeAndClose(fd, bytes)) fail(dosPath, error);
}

int openBeside(const std::string& path, std::string& temporary) {
  static int serial = 0;
  for (;;) {
    // In the target's own directory, because rename cannot cross file systems.
    temporary = directoryOf(path) + ".jubl-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".tmp";
    // O_EXCL refuses a name that is already taken, and the loop then tries the next serial.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// Ownership is kept where the system allows it, the permissions always.
bool copyPermissions(int fd, const struct stat& old) {
  // Done before fchmod, since a change of owner can clear the set-user-ID and set-group-ID bits.
  [[maybe_unused]] const int ownerKept = fchown(fd, old.st_uid, old.st_gid);
  return fchmod(fd, old.st_mode & 07777) == 0;
}

// Fills and closes the new file; returns the errno of a failure, or 0.
int fillTemporary(int fd, std::string_view bytes, const struct stat* old) {
  if (old && !copyPermissions(fd, *old)) {
    const int error = errno;
    close(fd);
    return error;
  }
  return writeAndClose(fd, bytes);
}

void writeBeside(std::string_view dosPath, const std::string& path, std::string_view bytes, const struct stat* old) {
  std::string temporary;
  const int fd = openBeside(path, temporary);
  if (fd < 0) fail(dosPath, errno);
  int error = fillTemporary(fd, bytes, old);
  if (error == 0 && rename(temporary.c_str(), path.c_str()) == 0) return;
  if (error == 0) error = errno;
  unlink(temporary.c_str());
  fail(dosPath, error);
}

}  // namespace

std::string readFile(std::string_view dosPath) {
  const int fd = open(linuxPath(dosPath).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(dosPath, errno);
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      const int error = got < 0 ? errno : 0;
      close(fd);
      if (error != 0) fail(dosPath, error);
      return bytes;
    }
    bytes.append(buffer, got);
  }
}

void replaceFile(std::string_view dosPath, std::string_view bytes) {
  const std::string path = followLinks(linuxPath(dosPath));
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) fail(dosPath, errno);
    return writeBeside(dosPath, path, bytes, nullptr);
  }
  // Renaming needs write permission on the directory only, so without this test a read-only file
  // would be replaced.
  if (readOnly(path, st)) fail(dosPath, EACCES);
  if (!S_ISREG(st.st_mode)) return writeInPlace(dosPath, path, bytes);
  writeBeside(dosPath, path, bytes, &st);
}

void appendFile(std::string_view dosPath, std::string_view bytes) {
  const std::string path = linuxPath(dosPath);
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && readOnly(path, st)) fail(dosPath, EACCES);
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) fail(dosPath, errno);
  const ssize_t written = write(fd, bytes.data(), bytes.size());
  // A short write becomes ENOSPC and not a second write, which another run's entry could precede.
  const int error = written < 0 ? errno : written < static_cast<ssize_t>(bytes.size()) ? ENOSPC : 0;
  if (close(fd) != 0 && error == 0) fail(dosPath, errno);
  if (error != 0) fail(dosPath, error);
}

}  // namespace jubilaire
