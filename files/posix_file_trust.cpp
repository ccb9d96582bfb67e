/*
 * Judges a file that is already open, and where its walked path ended up, before the caller relies
 * on it. Both checks look at descriptors first, so what is judged is what was opened, even if a
 * name has since been given to something else. They return quietly when satisfied and throw
 * FileError at the first fault.
 */
#include "posix_file_trust.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "file_error.h"
#include "posix_file_replacement.h"
#include "shown_text.h"

namespace jubilaire {

namespace {

// Far deeper than any directory a pack sits in.
constexpr int deepestDirectory = 256;

// Why a file of this kind cannot be read as one; empty for a regular file.
std::string kindFault(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return "";
  if (S_ISFIFO(st.st_mode)) return "a FIFO, not a file";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device, not a file";
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  return "not a regular file";
}

// In a sticky directory only an entry's owner, the directory's owner or root may rename or remove
// it, so mode 1777 gives false where 0777 gives true.
bool othersMayWrite(const struct stat& directory) {
  return (directory.st_mode & othersWrite) != 0 && (directory.st_mode & S_ISVTX) == 0;
}

}  // namespace

void checkTrustedFile(PosixFileCalls& files, const WalkedPath& path, int fd) {
  struct stat file, directory;
  if (files.fstat(fd, file) != 0 || files.fstat(path.directory.get(), directory) != 0) throw path.failure(errno);
  if (const std::string fault = kindFault(file); !fault.empty()) throw path.failure(fault);
  if (!trustedOwner(file.st_uid))
    throw path.failure("it belongs to another user; it must be the running user's or root's");
  if ((file.st_mode & othersWrite) != 0)
    throw path.failure("others than its owner may write it; make it the owner's alone with chmod go-w");
  if (!trustedOwner(directory.st_uid))
    throw path.failure("its directory belongs to another user; it must be the running user's or root's");
  if (othersMayWrite(directory))
    throw path.failure("others may write its directory; make that the owner's alone with chmod go-w");
  if (mayHaveAPlantedName(files, path, file)) throw path.failure("has another name that others may have made");
}

// Climbs by ".." from the file's directory until it meets the wanted one: for a file in /a/b/c and
// a wanted /a it compares c, b, then a, and returns.
void checkBeneath(PosixFileCalls& files, const WalkedPath& path, std::string_view directory) {
  const WalkedPath top = walkPath(files, std::string(directory) + "/.");
  top.check();
  struct stat wanted, at;
  if (files.fstat(top.directory.get(), wanted) != 0) throw top.failure(errno);
  Descriptor current(files, files.openAt(path.directory.get(), ".", O_PATH | O_DIRECTORY, 0));
  for (int depth = 0; depth < deepestDirectory && current.valid() && files.fstat(current.get(), at) == 0; ++depth) {
    if (sameFile(at, wanted)) return;
    Descriptor up(files, files.openAt(current.get(), "..", O_PATH | O_DIRECTORY, 0));
    struct stat above;
    // The root's ".." is the root itself, so meeting the same directory twice means there is
    // nothing further up.
    if (!up.valid() || files.fstat(up.get(), above) != 0 || sameFile(above, at)) break;
    current = std::move(up);
  }
  // A failed open or stat and a climb that reaches the depth limit also end here, so doubt refuses
  // the file.
  throw path.failure("a symbolic link leads it out of " + shownText(directory));
}

}  // namespace jubilaire
