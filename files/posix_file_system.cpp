#include "file_system.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "dos_path.h"
#include "posix_file_replacement.h"
#include "posix_files.h"
#include "posix_path_walk.h"

namespace jubilaire {

namespace {

constexpr std::string_view lineEnd = "\r\n";

bool readOnly(PosixFileCalls& files, const WalkedPath& path, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || files.writableAt(path.directory.get(), path.name.c_str()) != 0;
}

// Reads to the end, to at most one byte past the limit; returns the errno of a
// failure, or 0.
int readAll(PosixFileCalls& files, int fd, std::string& bytes) {
  char buffer[8192];
  while (bytes.size() <= readLimit) {
    const ssize_t got = files.read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return 0;
}

// The directory of each path that a rename gave a new name, flushed once when
// the last file is in place; after a failure part-way, still flushed.
class DirectoryFlushes {
 public:
  explicit DirectoryFlushes(PosixFileCalls& files) : files_(files) {}
  ~DirectoryFlushes() {
    for (const WalkedPath& path : pending_) files_.fsync(path.directory.get());
  }
  DirectoryFlushes(const DirectoryFlushes&) = delete;
  DirectoryFlushes& operator=(const DirectoryFlushes&) = delete;

  void add(WalkedPath path) {
    struct stat st;
    if (path.directoryByPathOnly || files_.fstat(path.directory.get(), st) != 0) return;
    for (const WalkedPath& other : pending_) {
      struct stat seen;
      if (files_.fstat(other.directory.get(), seen) == 0 && sameFile(seen, st)) return;
    }
    pending_.push_back(std::move(path));
  }

  void flush() {
    while (!pending_.empty()) {
      const WalkedPath path = std::move(pending_.back());
      pending_.pop_back();
      if (files_.fsync(path.directory.get()) != 0) throw path.failure(errno);
    }
  }

 private:
  PosixFileCalls& files_;
  std::vector<WalkedPath> pending_;
};

// A path to write, whose file name is no DOS device.
WalkedPath walkWritable(PosixFileCalls& files, std::string_view dosPath) {
  WalkedPath path = walkPath(files, dosPath);
  path.check();
  if (namesADosDevice(dosPath)) throw path.failure(dosDeviceCause);
  return path;
}

// Returns whether the file got its new name by a rename in the directory.
bool replaceWalked(PosixFileCalls& files, const WalkedPath& path, std::string_view bytes, Writers writers) {
  struct stat st;
  if (files.fstatAt(path.directory.get(), path.name.c_str(), st) != 0) {
    if (errno != ENOENT) throw path.failure(errno);
    if (const int refused = writeBeside(files, path, bytes, nullptr, writers)) throw path.failure(refused);
    return true;
  }
  if (S_ISLNK(st.st_mode)) throw path.failure(ELOOP);
  checkWritableKind(files, path, st);
  if (readOnly(files, path, st)) throw path.failure(EACCES);
  if (!S_ISREG(st.st_mode)) {
    writeInPlace(files, path, bytes, st);
    return false;
  }
  const bool otherNames = st.st_nlink > 1;
  if (otherNames && !mayHaveAPlantedName(files, path, st)) {
    writeInPlace(files, path, bytes, st);
    return false;
  }
  const int refused = writeBeside(files, path, bytes, &st, writers);
  if (refused == 0) return true;
  if (otherNames) throw path.failure(refused);
  writeInPlace(files, path, bytes, st);
  return false;
}

void replaceInto(PosixFileCalls& files, DirectoryFlushes& flushes, std::string_view dosPath, std::string_view bytes,
                 Writers writers) {
  WalkedPath path = walkWritable(files, dosPath);
  if (replaceWalked(files, path, bytes, writers)) flushes.add(std::move(path));
}

// Made by this run, so that a new log of root's in another user's directory is
// that user's, and `made` says so; otherwise the file as it is.
Descriptor openForAppend(PosixFileCalls& files, const WalkedPath& path, const struct stat* existing, bool& made) {
  constexpr int flags = O_APPEND | O_NOFOLLOW | O_NONBLOCK;
  const int directory = path.directory.get();
  const char* name = path.name.c_str();
  made = false;
  if (!existing) {
    Descriptor fd(files, files.openAt(directory, name, O_RDWR | O_CREAT | O_EXCL | flags, 0666));
    if (fd.valid()) {
      made = true;
      if (const int error = giveToDirectoryOwner(files, fd.get(), path)) throw path.failure(error);
      return fd;
    }
    if (errno != EEXIST) return fd;
  }
  return openToWrite(files, path, !existing || S_ISREG(existing->st_mode), O_APPEND);
}

// A write that stopped short at the file size limit fails as a write past it
// does, not as a full disk.
int shortWriteError(PosixFileCalls& files, int fd) {
  struct stat st;
  rlimit limit;
  const bool atLimit = getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                       files.fstat(fd, st) == 0 && static_cast<rlim_t>(st.st_size) >= limit.rlim_cur;
  return atLimit ? EFBIG : ENOSPC;
}

bool endsInsideALine(PosixFileCalls& files, int fd, const struct stat& st) {
  if (!S_ISREG(st.st_mode) || st.st_size == 0) return false;
  char last[2] = {};
  const off_t from = st.st_size >= 2 ? st.st_size - 2 : 0;
  const ssize_t got = files.readAt(fd, last, 2, from);
  if (got < 0) return false;
  return std::string_view(last, static_cast<std::size_t>(got)) != lineEnd;
}

// The log keeps no part of an entry, and loses nothing of another's: only
// where the file still ends with this write's bytes is it cut back.
void takeBack(PosixFileCalls& files, int fd, off_t size, ssize_t written) {
  struct stat now;
  if (files.fstat(fd, now) == 0 && now.st_size == size + written) files.ftruncate(fd, size);
}

// A log that another run made, failed to write and took away while this one
// waited for its lock.
constexpr int takenAway = -1;
constexpr int appendAttempts = 3;

// One entry's write under the lock; returns the errno of a failure, takenAway,
// or 0.
int appendEntry(PosixFileCalls& files, int fd, std::string_view bytes) {
  struct stat st;
  if (files.fstat(fd, st) != 0) return errno;
  const bool regular = S_ISREG(st.st_mode);
  if (regular && files.lock(fd, F_WRLCK) != 0) return errno;
  if (regular && files.fstat(fd, st) != 0) return errno;
  if (regular && st.st_nlink == 0) {
    files.lock(fd, F_UNLCK);
    return takenAway;
  }
  const std::string entry = (endsInsideALine(files, fd, st) ? std::string(lineEnd) : "") + std::string(bytes);
  const ssize_t written = files.write(fd, entry.data(), entry.size());
  const int error = written < 0 ? errno : written < static_cast<ssize_t>(entry.size()) ? shortWriteError(files, fd) : 0;
  if (error != 0 && written > 0 && regular) takeBack(files, fd, st.st_size, written);
  if (regular) files.lock(fd, F_UNLCK);
  return error;
}

// A log that this run made and could not write is taken away again, unless
// another run has written to it meanwhile.
void removeIfEmpty(PosixFileCalls& files, const WalkedPath& path, int fd) {
  struct stat open, named;
  if (files.lock(fd, F_WRLCK) != 0) return;
  if (files.fstat(fd, open) == 0 && open.st_size == 0 &&
      files.fstatAt(path.directory.get(), path.name.c_str(), named) == 0 && sameFile(open, named))
    files.unlinkAt(path.directory.get(), path.name.c_str());
  files.lock(fd, F_UNLCK);
}

}  // namespace

std::string readOpenFile(PosixFileCalls& files, const WalkedPath& path, int fd) {
  struct stat st;
  std::string bytes;
  int error = files.fstat(fd, st) == 0 ? 0 : errno;
  const bool fifo = error == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
  if (error == 0 && !fifo) error = readAll(files, fd, bytes);
  if (error != 0) throw path.failure(error);
  if (fifo) throw path.failure("a FIFO, not a file");
  if (bytes.size() > readLimit) throw path.failure("larger than 1 MiB, too large to be read");
  return bytes;
}

Descriptor openForReading(PosixFileCalls& files, const WalkedPath& path) {
  path.check();
  Descriptor fd(files, files.openAt(path.directory.get(), path.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0));
  if (!fd.valid()) throw path.failure(errno);
  return fd;
}

std::string readFile(Files& neutral, std::string_view dosPath) {
  PosixFileCalls& files = posixCalls(neutral);
  const WalkedPath path = walkPath(files, dosPath);
  const Descriptor fd = openForReading(files, path);
  return readOpenFile(files, path, fd.get());
}

void replaceFile(Files& neutral, std::string_view dosPath, std::string_view bytes, Writers writers) {
  PosixFileCalls& files = posixCalls(neutral);
  DirectoryFlushes flushes(files);
  replaceInto(files, flushes, dosPath, bytes, writers);
  flushes.flush();
}

void replaceFiles(Files& neutral, const std::vector<NewContents>& contents) {
  PosixFileCalls& files = posixCalls(neutral);
  DirectoryFlushes flushes(files);
  for (const NewContents& file : contents) replaceInto(files, flushes, file.dosPath, file.bytes, Writers::AsPermitted);
  flushes.flush();
}

namespace {

// Returns false where the log was taken away before the entry could be added.
bool appendOnce(PosixFileCalls& files, std::string_view dosPath, std::string_view bytes) {
  const WalkedPath path = walkWritable(files, dosPath);
  struct stat st;
  const bool exists = files.fstatAt(path.directory.get(), path.name.c_str(), st) == 0;
  if (exists && S_ISLNK(st.st_mode)) throw path.failure(ELOOP);
  if (exists) checkWritableKind(files, path, st);
  if (exists && readOnly(files, path, st)) throw path.failure(EACCES);
  bool made = false;
  Descriptor fd = openForAppend(files, path, exists ? &st : nullptr, made);
  if (!fd.valid()) throw writeOpenFailure(path, errno, exists && S_ISFIFO(st.st_mode));
  if (files.fstat(fd.get(), st) != 0) throw path.failure(errno);
  checkWritableKind(files, path, st);
  if (mayHaveAPlantedName(files, path, st)) throw path.failure("has another name that others may have made");
  int error = appendEntry(files, fd.get(), bytes);
  if (error == takenAway) return false;
  if (error != 0 && made) removeIfEmpty(files, path, fd.get());
  if (const int closeError = fd.close(); error == 0) error = closeError;
  if (error != 0) throw path.failure(error);
  return true;
}

}  // namespace

void appendFile(Files& neutral, std::string_view dosPath, std::string_view bytes) {
  PosixFileCalls& files = posixCalls(neutral);
  for (int attempt = 1; !appendOnce(files, dosPath, bytes); ++attempt)
    if (attempt == appendAttempts) throw fileError(dosPath, ENOENT);
}

void reportFileSizeLimits() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace jubilaire
