/*
 * Puts new contents at a Linux path in one of two ways. writeBeside fills a temporary file in the
 * target's directory and renames it over the target, so that a reader finds the old or the new
 * contents whole; writeInPlace overwrites the file that is there. The temporary is made, renamed
 * and removed relative to one directory descriptor, so these steps stay in the same directory even
 * if its path changes meanwhile. Helpers pass an errno upwards, and the two writers turn it into
 * FileError.
 */
#include "file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>

#include "file_system.h"

namespace jubilaire {
namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::string_view temporaryPrefix = ".jubl-";
constexpr std::string_view temporarySuffix = ".tmp";

// A signal that ends the program is held back while a temporary file exists.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : endingSignals) sigaddset(&held, signal);
    // Blocked signals stay pending and arrive once the destructor restores the former mask, which
    // may itself have blocked some of them.
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, for the error that a close can report.
  int close() {
    const int result = ::close(fd_);
    // Given up whatever close returned: Linux frees the number even on an error, and the
    // destructor must not close it a second time.
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Directory and last name: "a/b" gives "a" and "b", "/b" gives "/" and "b", and a bare "b" gives
// "." and "b".
std::pair<std::string, std::string> splitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Short and free of the target's name, so that a path near PATH_MAX still works.
std::string temporaryName() {
  // Tells apart the names made within one process, as the process id does between processes:
  // process 412 begins with ".jubl-412-1.tmp".
  static unsigned serial = 0;
  return std::string(temporaryPrefix) + std::to_string(getpid()) + "-" + std::to_string(++serial) +
         std::string(temporarySuffix);
}

// The process that made a temporary file of that name.
std::optional<pid_t> makerOf(std::string_view name) {
  if (!name.starts_with(temporaryPrefix) || !name.ends_with(temporarySuffix)) return std::nullopt;
  // The prefix ends in "-", which the suffix does not contain, so the two cannot overlap and the
  // length cannot wrap below zero. ".jubl-412-7.tmp" leaves "412-7".
  name = name.substr(temporaryPrefix.size(), name.size() - temporaryPrefix.size() - temporarySuffix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  unsigned serial = 0;
  if (error != std::errc() || end == name.data() + name.size() || *end != '-') return std::nullopt;
  const auto [last, serialError] = std::from_chars(end + 1, name.data() + name.size(), serial);
  if (serialError != std::errc() || last != name.data() + name.size()) return std::nullopt;
  return pid;
}

// This process holds no temporary file while it looks, so one with its id is an
// earlier process's too.
bool processLives(pid_t pid) { return pid != getpid() && (kill(pid, 0) == 0 || errno == EPERM); }

void removeStaleTemporaries(int directoryFd) {
  // A second descriptor, since closedir closes the one it lists and the caller still needs
  // directoryFd, which cannot be listed when opened with O_PATH. A directory that may not be read
  // is left unswept.
  const int listFd = openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* entries = fdopendir(listFd);
  if (!entries) {
    close(listFd);
    return;
  }
  while (const dirent* entry = readdir(entries)) {
    const std::optional<pid_t> maker = makerOf(entry->d_name);
    // Signal 0 only asks whether the process exists; EPERM means that it does but belongs to
    // someone else.
    if (!maker || processLives(*maker)) continue;
    struct stat st;
    if (fstatat(directoryFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == geteuid())
      unlinkat(directoryFd, entry->d_name, 0);
  }
  closedir(entries);
}

int openDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0 || errno != EACCES) return fd;
  // O_PATH needs no read permission on the directory, and such a descriptor still serves openat,
  // linkat and renameat.
  return open(directory.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// An unnamed file, where the system has them, is gone with the process however
// it ends; it gets its name only just before the rename.
bool unnamedFilesWork() { return access("/proc/self/fd", X_OK) == 0; }

// O_EXCL is left out because with O_TMPFILE it would forbid linkat to name the file later.
int openUnnamed(int directoryFd) { return openat(directoryFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); }

int openNamed(int directoryFd, std::string& name) {
  for (;;) {
    name = temporaryName();
    const int fd = openat(directoryFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // O_EXCL never opens a file that is already there; a taken name only leads to the next serial.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// Leaves `name` empty for an unnamed file.
int openTemporary(int directoryFd, std::string& name) {
  if (unnamedFilesWork())
    if (const int fd = openUnnamed(directoryFd); fd >= 0) return fd;
  return openNamed(directoryFd, name);
}

// Returns the errno of a failure, or 0.
int nameUnnamed(int fd, int directoryFd, std::string& name) {
  // Linking through /proc needs no special capability, as linking the bare descriptor would;
  // AT_SYMLINK_FOLLOW makes linkat take the file behind the entry, not the entry.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (;;) {
    name = temporaryName();
    if (linkat(AT_FDCWD, self.c_str(), directoryFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != EEXIST) {
      // Empty again, so that writeBeside does not unlink a name it never made.
      name.clear();
      return errno;
    }
  }
}

// Writes everything or returns the errno of the failure.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write that takes nothing counts as a full disk; otherwise the loop would never end.
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    bytes.remove_prefix(written);
  }
  return 0;
}

// Ownership is kept where the system allows it, the permissions always.
int copyPermissions(int fd, const struct stat& old) {
  // Before fchmod, because a change of owner can clear the set-ID bits, which fchmod then sets
  // again.
  [[maybe_unused]] const int ownerKept = fchown(fd, old.st_uid, old.st_gid);
  return fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

int fill(int fd, std::string_view bytes, const struct stat* old) {
  // Permissions come before the first byte, so that the contents of a private file are not written
  // under the wider mode the temporary was made with.
  if (old)
    if (const int error = copyPermissions(fd, *old)) return error;
  if (const int error = writeAll(fd, bytes)) return error;
  return fsync(fd) == 0 ? 0 : errno;
}

bool refusesNewFiles(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

int writeBeside(std::string_view dosPath, const std::string& path, std::string_view bytes, const struct stat* old) {
  const auto [directory, name] = splitPath(path);
  const Descriptor directoryFd(openDirectory(directory));
  if (directoryFd.get() < 0) throw fileError(dosPath, errno);
  // Held before the temporary is made and, being declared earlier, released only after its
  // descriptor is gone.
  const SignalsHeld held;
  removeStaleTemporaries(directoryFd.get());
  std::string temporary;
  Descriptor fd(openTemporary(directoryFd.get(), temporary));
  if (fd.get() < 0) {
    // Nothing has been written yet, so the caller can still turn to writeInPlace.
    if (refusesNewFiles(errno)) return errno;
    throw fileError(dosPath, errno);
  }
  int error = fill(fd.get(), bytes, old);
  if (error == 0 && temporary.empty()) error = nameUnnamed(fd.get(), directoryFd.get(), temporary);
  // Closed on every path, but the first error wins. A late write error that close reports still
  // stops the rename.
  if (const int closeError = fd.close(); error == 0) error = closeError;
  if (error == 0 && renameat(directoryFd.get(), temporary.c_str(), directoryFd.get(), name.c_str()) != 0) error = errno;
  if (error != 0) {
    if (!temporary.empty()) unlinkat(directoryFd.get(), temporary.c_str(), 0);
    throw fileError(dosPath, error);
  }
  // Flushes the rename itself. The result is ignored: the new file is already in place, and an
  // O_PATH descriptor cannot be flushed.
  fsync(directoryFd.get());
  return 0;
}

void writeInPlace(std::string_view dosPath, const std::string& path, std::string_view bytes, const struct stat& old) {
  Descriptor fd(open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) throw writeOpenFailure(dosPath, errno, S_ISFIFO(old.st_mode));
  int error = writeAll(fd.get(), bytes);
  // Without O_TRUNC the old tail is still there: 10 bytes written over 100 leave 100 until this
  // cut. FIFOs and devices have no length to set.
  if (error == 0 && S_ISREG(old.st_mode) && ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0 && S_ISREG(old.st_mode) && fsync(fd.get()) != 0) error = errno;
  if (const int closeError = fd.close(); error == 0) error = closeError;
  if (error != 0) throw fileError(dosPath, error);
}

FileError writeOpenFailure(std::string_view dosPath, int error, bool fifo) {
  return error == ENXIO && fifo ? fileError(dosPath, "a FIFO with no reader") : fileError(dosPath, error);
}

bool directoryIsPrivate(const std::string& path) {
  struct stat st;
  if (stat(splitPath(path).first.c_str(), &st) != 0) return false;
  const bool ownOrRoot = st.st_uid == geteuid() || st.st_uid == 0;
  // The sticky bit makes no difference here: 0755 is private, 0775 and 1777 are not.
  return ownOrRoot && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace jubilaire
