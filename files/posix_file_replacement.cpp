/*
 * Replaces file contents through PosixFileCalls, relative to the directory descriptor of a
 * WalkedPath. writeBeside blocks the ending signals, sweeps temporaries of dead processes, fills a
 * temporary of its own and renames it over the target. writeInPlace opens the existing file,
 * checks that it is still the one the caller saw and may be written, and overwrites it, putting
 * the old contents back after a failure if it could keep them. Helpers report an errno, which
 * these two throw as path.failure, except that writeBeside returns the cause when the directory
 * refuses new files.
 */
#include "posix_file_replacement.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace jubilaire {
namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::string_view temporaryPrefix = ".jubl-";
constexpr std::string_view temporarySuffix = ".tmp";
constexpr mode_t anyoneMayWrite = 0666;
// The umask still takes its part: under 002 a new file gets 0664 from the mode above and 0644 from
// this one.
constexpr mode_t ownerMayWrite = 0644;

// A signal that ends the program is held back while a temporary file exists.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : endingSignals) sigaddset(&held, signal);
    // Keeps the former mask, so that the destructor restores just what was blocked before; a
    // signal that came in between is delivered then.
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// Short and free of the target's name, so that a path near PATH_MAX still works.
std::string temporaryName() {
  static unsigned serial = 0;
  return std::string(temporaryPrefix) + std::to_string(getpid()) + "-" + std::to_string(++serial) +
         std::string(temporarySuffix);
}

// The process that made a temporary file of that name.
std::optional<pid_t> makerOf(std::string_view name) {
  if (!name.starts_with(temporaryPrefix) || !name.ends_with(temporarySuffix)) return std::nullopt;
  // Cannot wrap below zero: the prefix ends in "-", which the suffix lacks, so the two never share
  // a character. ".jubl-88-3.tmp" leaves "88-3".
  name = name.substr(temporaryPrefix.size(), name.size() - temporaryPrefix.size() - temporarySuffix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  unsigned serial = 0;
  if (error != std::errc() || end == name.data() + name.size() || *end != '-') return std::nullopt;
  const auto [last, serialError] = std::from_chars(end + 1, name.data() + name.size(), serial);
  // Both numbers must fill the name to its end: "88", "88-" and "88-3x" are not ours and stay
  // untouched.
  if (serialError != std::errc() || last != name.data() + name.size()) return std::nullopt;
  return pid;
}

// This process holds no temporary file while it looks, so one with its id is an
// earlier process's too.
bool processLives(pid_t pid) { return pid != getpid() && (kill(pid, 0) == 0 || errno == EPERM); }

void removeStaleTemporaries(PosixFileCalls& files, int directory) {
  std::vector<std::string> names;
  // The sweep is only a courtesy: a directory that cannot be listed does not stop the write.
  if (files.names(directory, names) != 0) return;
  for (const std::string& name : names) {
    const std::optional<pid_t> maker = makerOf(name);
    if (!maker || processLives(*maker)) continue;
    struct stat st;
    // A name alone proves little, so only a regular file of the effective user is removed.
    if (files.fstatAt(directory, name.c_str(), st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
      files.unlinkAt(directory, name.c_str());
  }
}

// An unnamed file, where the system has them, is gone with the process however
// it ends; it gets its name only just before the rename.
bool unnamedFilesWork() { return access("/proc/self/fd", X_OK) == 0; }

int openNamed(PosixFileCalls& files, int directory, std::string& name, mode_t mode) {
  for (;;) {
    name = temporaryName();
    const int fd = files.openAt(directory, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    // O_EXCL makes a taken name fail with EEXIST, and the next serial is tried; other errors go to
    // the caller.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// Leaves `name` empty for an unnamed file.
int openTemporary(PosixFileCalls& files, int directory, std::string& name, mode_t mode) {
  if (unnamedFilesWork())
    if (const int fd = files.openAt(directory, ".", O_TMPFILE | O_WRONLY, mode); fd >= 0) return fd;
  return openNamed(files, directory, name, mode);
}

// Returns the errno of a failure, or 0.
int nameUnnamed(PosixFileCalls& files, int fd, int directory, std::string& name) {
  for (;;) {
    name = temporaryName();
    if (files.linkAt(fd, directory, name.c_str()) == 0) return 0;
    if (errno != EEXIST) {
      // An empty name tells writeBeside that there is nothing to unlink.
      name.clear();
      return errno;
    }
  }
}

// The owner is kept where the system allows it, the permissions always, less
// what the settings must not have.
int keepOwnerAndPermissions(PosixFileCalls& files, int fd, const struct stat& old, Writers writers) {
  // Comes before fchmod, since a change of owner can clear the set-ID bits.
  [[maybe_unused]] const int ownerKept = files.fchown(fd, old.st_uid, old.st_gid);
  const mode_t mode = old.st_mode & (writers == Writers::OwnerOnly ? 07777 & ~othersWrite : 07777);
  return files.fchmod(fd, mode) == 0 ? 0 : errno;
}

int fill(PosixFileCalls& files, int fd, const WalkedPath& path, std::string_view bytes, const struct stat* old,
         Writers writers) {
  // An old file hands on its owner and mode, and a new one may go to the directory's owner. Either
  // is settled before the first byte, so that the contents are not written under a wider mode than
  // the file is to have.
  const int owned = old ? keepOwnerAndPermissions(files, fd, *old, writers) : giveToDirectoryOwner(files, fd, path);
  if (owned != 0) return owned;
  if (const int error = writeAll(files, fd, bytes)) return error;
  // Flushed before the rename; otherwise a crash could leave the target's name on a file whose
  // data never reached the disk.
  return files.fsync(fd) == 0 ? 0 : errno;
}

bool refusesNewFiles(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool isNullDevice(PosixFileCalls& files, const struct stat& st) {
  struct stat null;
  // Compared by device number, not by path, so another node for the same device passes too.
  return S_ISCHR(st.st_mode) && files.fstatAt(AT_FDCWD, "/dev/null", null) == 0 && S_ISCHR(null.st_mode) &&
         st.st_rdev == null.st_rdev;
}

// What a regular file held, for putting it back; nothing for one too large or
// unreadable.
std::optional<std::string> contentsToKeep(PosixFileCalls& files, int fd, const struct stat& st) {
  if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > readLimit) return std::nullopt;
  std::string kept(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  while (got < kept.size()) {
    const ssize_t read = files.readAt(fd, kept.data() + got, kept.size() - got, static_cast<off_t>(got));
    if (read < 0 && errno == EINTR) continue;
    // End of file before st_size bytes means that the file shrank. Half a copy is not kept, since
    // putting it back would lose the rest.
    if (read <= 0) return std::nullopt;
    got += static_cast<std::size_t>(read);
  }
  return kept;
}

void putBack(PosixFileCalls& files, int fd, const std::string& kept) {
  // Sets the old length first, which also drops any longer new text, then writes from offset 0, as
  // the descriptor's own offset has moved on. A failure here goes unreported; the caller throws
  // the error that led to it.
  if (files.ftruncate(fd, static_cast<off_t>(kept.size())) != 0) return;
  if (files.writeAt(fd, kept.data(), kept.size(), 0) == static_cast<ssize_t>(kept.size())) files.fsync(fd);
}

}  // namespace

Descriptor openToWrite(PosixFileCalls& files, const WalkedPath& path, bool regular, int flags) {
  flags |= O_NOFOLLOW | O_NONBLOCK;
  if (regular) {
    // Read access lets contentsToKeep copy the old contents; a file that may be written but not
    // read is opened again without it.
    const int fd = files.openAt(path.directory.get(), path.name.c_str(), O_RDWR | flags, 0);
    if (fd >= 0 || errno != EACCES) return Descriptor(files, fd);
  }
  return Descriptor(files, files.openAt(path.directory.get(), path.name.c_str(), O_WRONLY | flags, 0));
}

// An inode number is unique only within its device, so both must agree.
bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

int writeAll(PosixFileCalls& files, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = files.write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Zero bytes taken is reported as a full disk, which also keeps the loop from running forever.
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int giveToDirectoryOwner(PosixFileCalls& files, int fd, const WalkedPath& path) {
  struct stat directory;
  // Only root can give files away, so for other users, and in root's own directories, the file
  // stays as made. A chown that is tried and fails is an error, unlike in keepOwnerAndPermissions.
  if (geteuid() != 0 || files.fstat(path.directory.get(), directory) != 0 || directory.st_uid == 0) return 0;
  return files.fchown(fd, directory.st_uid, directory.st_gid) == 0 ? 0 : errno;
}

int writeBeside(PosixFileCalls& files, const WalkedPath& path, std::string_view bytes, const struct stat* old,
                Writers writers) {
  const int directory = path.directory.get();
  // Declared before the descriptor, so the signals are let through only after it is closed and the
  // temporary renamed or removed.
  const SignalsHeld held;
  removeStaleTemporaries(files, directory);
  std::string temporary;
  const mode_t mode = writers == Writers::OwnerOnly ? ownerMayWrite : anyoneMayWrite;
  Descriptor fd(files, openTemporary(files, directory, temporary, mode));
  if (!fd.valid()) {
    // No contents have been written at this point, so the caller is free to try another way.
    if (refusesNewFiles(errno)) return errno;
    throw path.failure(errno);
  }
  int error = fill(files, fd.get(), path, bytes, old, writers);
  if (error == 0 && temporary.empty()) error = nameUnnamed(files, fd.get(), directory, temporary);
  // Closes whatever happened before, keeps the first error, and lets an error found only on
  // closing stop the rename.
  if (const int closeError = fd.close(); error == 0) error = closeError;
  if (error == 0 && files.renameAt(directory, temporary.c_str(), path.name.c_str()) != 0) error = errno;
  if (error != 0) {
    if (!temporary.empty()) files.unlinkAt(directory, temporary.c_str());
    throw path.failure(error);
  }
  return 0;
}

void writeInPlace(PosixFileCalls& files, const WalkedPath& path, std::string_view bytes, const struct stat& old) {
  // Opened without O_TRUNC, so the checks that follow can still refuse the file with its contents
  // untouched.
  Descriptor fd = openToWrite(files, path, S_ISREG(old.st_mode), 0);
  if (!fd.valid()) throw writeOpenFailure(path, errno, S_ISFIFO(old.st_mode));
  struct stat st;
  if (files.fstat(fd.get(), st) != 0) throw path.failure(errno);
  // The name may have passed to another file since the caller looked; the checks below use the
  // opened file's own st for the same reason.
  if (!sameFile(st, old)) throw path.failure("changed while it was being written");
  checkWritableKind(files, path, st);
  if (mayHaveAPlantedName(files, path, st)) throw path.failure("has another name that others may have made");
  const bool regular = S_ISREG(st.st_mode);
  // Must precede the first write, which destroys what it copies.
  const std::optional<std::string> kept = contentsToKeep(files, fd.get(), st);
  int error = writeAll(files, fd.get(), bytes);
  // Cuts off what remains of a longer old file: 30 bytes over 50 leave 20 old ones until here.
  if (error == 0 && regular && files.ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0 && regular && files.fsync(fd.get()) != 0) error = errno;
  if (error != 0 && kept) putBack(files, fd.get(), *kept);
  if (const int closeError = fd.close(); error == 0) error = closeError;
  if (error != 0) throw path.failure(error);
}

FileError writeOpenFailure(const WalkedPath& path, int error, bool fifo) {
  return error == ENXIO && fifo ? path.failure("a FIFO with no reader") : path.failure(error);
}

void checkWritableKind(PosixFileCalls& files, const WalkedPath& path, const struct stat& st) {
  if ((S_ISBLK(st.st_mode) || S_ISCHR(st.st_mode)) && !isNullDevice(files, st))
    throw path.failure("a device, not a file");
}

bool mayHaveAPlantedName(PosixFileCalls& files, const WalkedPath& path, const struct stat& st) {
  struct stat directory;
  if (!S_ISREG(st.st_mode) || st.st_nlink <= 1) return false;
  // A directory that cannot be examined counts as one where others may have made the name.
  return files.fstat(path.directory.get(), directory) != 0 || !directoryIsPrivate(directory);
}

}  // namespace jubilaire
