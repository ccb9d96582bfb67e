/*
 * Decides whether an open file may be relied on and throws path.failure for the first fault found.
 * It judges the open descriptors of file and directory, not their names, so a rename in the
 * meantime does not change what is judged. The file must be regular, and both must have a trusted
 * owner and be closed to writing by others.
 */
#include "file_trust.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "file_replacement.h"

namespace jubilaire {

namespace {

constexpr mode_t othersWrite = S_IWGRP | S_IWOTH;

// Why a file of this kind cannot be read as one; empty for a regular file.
std::string kindFault(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return "";
  if (S_ISFIFO(st.st_mode)) return "a FIFO, not a file";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device, not a file";
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  return "not a regular file";
}

bool othersMayWrite(const struct stat& directory) {
  // In a sticky directory others may add names but not remove or rename this file, so 1777 passes
  // and 0777 does not.
  return (directory.st_mode & othersWrite) != 0 && (directory.st_mode & S_ISVTX) == 0;
}

}  // namespace

void checkTrustedFile(Files& files, const WalkedPath& path, int fd) {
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

}  // namespace jubilaire
