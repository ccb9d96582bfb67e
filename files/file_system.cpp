/*
 * Reads, replaces and appends to files named by DOS paths. pathFor turns each path into a Linux
 * one with its links followed; readFile and appendFile then open it with O_NOFOLLOW, so a link
 * that takes the last name afterwards is refused. Both writers refuse DOS device names and
 * read-only files before they change anything. replaceFile chooses between writeBeside and
 * writeInPlace by the file's kind, its number of names and what the directory allows.
 */
#include "file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dos_path.h"
#include "file_replacement.h"
#include "linux_path.h"
#include "own_links.h"

namespace jubilaire {

namespace {

constexpr std::string_view lineEnd = "\r\n";

// The path as written and, where it leads to another on Linux, that one too.
std::string bothPaths(std::string_view dosPath) {
  try {
    const std::string path = linuxPath(dosPath);
    return path == dosPath ? path : std::string(dosPath) + " (" + path + ")";
  } catch (const FileError&) {
    // linuxPath throws for a path with a NUL byte; the message being built then shows the path as
    // written instead of giving way to a second error.
    return std::string(dosPath);
  }
}

std::string pathFor(std::string_view dosPath) { return followOwnLinks(dosPath, linuxPath(dosPath)); }

bool readOnly(const std::string& path, const struct stat& st) {
  // The mode bits are tested first because access checks let root past them: 0444 is read-only for
  // root too. AT_EACCESS asks for the effective user, as open does.
  return (st.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// Reads to the end, to at most one byte past the limit; returns the errno of a
// failure, or 0.
int readAll(int fd, std::string& bytes) {
  char buffer[8192];
  // Goes on at exactly readLimit bytes, so that a file that just fits is told from a longer one.
  while (bytes.size() <= readLimit) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    bytes.append(buffer, got);
  }
  return 0;
}

// A file is opened for reading as well where it may be, to see how the log
// ends; a FIFO only for writing, so that one without a reader is refused.
int openForAppend(const std::string& path, bool regularOrNew) {
  constexpr int flags = O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  const int fd = regularOrNew ? open(path.c_str(), O_RDWR | flags, 0666) : -1;
  // EACCES may mean a file that can be written but not read, so it gets a second try for writing
  // only.
  if (fd >= 0 || (regularOrNew && errno != EACCES)) return fd;
  return open(path.c_str(), O_WRONLY | flags, 0666);
}

bool endsInsideALine(int fd, const struct stat& st) {
  if (!S_ISREG(st.st_mode) || st.st_size == 0) return false;
  char last[2] = {};
  const off_t from = st.st_size >= 2 ? st.st_size - 2 : 0;
  const ssize_t got = pread(fd, last, 2, from);
  // A descriptor open only for writing cannot be read; the log is then taken to end with a whole
  // line.
  if (got < 0) return false;
  // A lone "\n" or a file of one byte differs from "\r\n" and so counts as an unfinished line.
  return std::string_view(last, got) != lineEnd;
}

// The log keeps no part of an entry.
void takeBack(int fd, off_t size) { [[maybe_unused]] const int cut = ftruncate(fd, size); }

}  // namespace

FileError fileError(std::string_view dosPath, int error) { return fileError(dosPath, std::strerror(error)); }

FileError fileError(std::string_view dosPath, std::string_view cause) {
  return FileError(bothPaths(dosPath) + ": " + std::string(cause));
}

std::string readFile(std::string_view dosPath) {
  const int fd = open(pathFor(dosPath).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw fileError(dosPath, errno);
  struct stat st;
  std::string bytes;
  int error = fstat(fd, &st) == 0 ? 0 : errno;
  const bool fifo = error == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
  // A FIFO is not read: without a writer it would give end of file at once and pass for an empty
  // file.
  if (error == 0 && !fifo) error = readAll(fd, bytes);
  close(fd);
  if (error != 0) throw fileError(dosPath, error);
  if (fifo) throw fileError(dosPath, "a FIFO, not a file");
  if (bytes.size() > readLimit) throw fileError(dosPath, "larger than 1 MiB, too large to be read");
  return bytes;
}

void replaceFile(std::string_view dosPath, std::string_view bytes) {
  refuseDosDevice(dosPath);
  const std::string path = pathFor(dosPath);
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) throw fileError(dosPath, errno);
    // With no old file there is nothing to write in place, so a refusal is final.
    if (const int refused = writeBeside(dosPath, path, bytes, nullptr)) throw fileError(dosPath, refused);
    return;
  }
  if (S_ISLNK(st.st_mode)) throw fileError(dosPath, ELOOP);
  if (readOnly(path, st)) throw fileError(dosPath, EACCES);
  // A rename would put a regular file where the FIFO or device was.
  if (!S_ISREG(st.st_mode)) return writeInPlace(dosPath, path, bytes, st);
  // A second name that another user may have planted is not written through.
  const bool otherNames = st.st_nlink > 1;
  // In place, every name of the file gets the new contents; a rename would part this name from the
  // others.
  if (otherNames && directoryIsPrivate(path)) return writeInPlace(dosPath, path, bytes, st);
  const int refused = writeBeside(dosPath, path, bytes, &st);
  if (refused == 0) return;
  if (otherNames) throw fileError(dosPath, refused);
  writeInPlace(dosPath, path, bytes, st);
}

void appendFile(std::string_view dosPath, std::string_view bytes) {
  refuseDosDevice(dosPath);
  const std::string path = pathFor(dosPath);
  struct stat st;
  const bool exists = lstat(path.c_str(), &st) == 0;
  if (exists && readOnly(path, st)) throw fileError(dosPath, EACCES);
  const int fd = openForAppend(path, !exists || S_ISREG(st.st_mode));
  if (fd < 0) throw writeOpenFailure(dosPath, errno, exists && S_ISFIFO(st.st_mode));
  // A zeroed st is not a regular file, so neither the line end nor the cut below is attempted.
  if (fstat(fd, &st) != 0) st = {};
  // Joined into one buffer so that line end and entry go out in a single write.
  const std::string entry = (endsInsideALine(fd, st) ? std::string(lineEnd) : "") + std::string(bytes);
  const ssize_t written = write(fd, entry.data(), entry.size());
  int error = written < 0 ? errno : written < static_cast<ssize_t>(entry.size()) ? ENOSPC : 0;
  if (error != 0 && written > 0 && S_ISREG(st.st_mode)) takeBack(fd, st.st_size);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) throw fileError(dosPath, error);
}

}  // namespace jubilaire
