#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "posix_file_replacement.h"
#include "posix_path_walk.h"
#include "settings.h"

namespace jubilaire {

namespace {

void checkNoOneElseCanAim(PosixFileCalls& files, const WalkedPath& path, int fd) {
  struct stat file, directory;
  if (files.fstat(fd, file) != 0 || files.fstat(path.directory.get(), directory) != 0) throw path.failure(errno);
  if ((file.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    throw path.failure("others than its owner may write it; make it the owner's alone with chmod go-w");
  if ((directory.st_mode & S_IWOTH) != 0 && (directory.st_mode & S_ISVTX) == 0)
    throw path.failure("others may write its directory; make that the owner's alone with chmod go-w");
}

// So that a run of root's does nothing that the board's owner could not.
void becomeOwner(PosixFileCalls& files, const WalkedPath& path, int fd) {
  struct stat file;
  if (geteuid() != 0 || files.fstat(fd, file) != 0 || file.st_uid == 0) return;
  const passwd* user = getpwuid(file.st_uid);
  const gid_t group = user ? user->pw_gid : file.st_gid;
  const int groupsTaken = user ? initgroups(user->pw_name, group) : setgroups(1, &group);
  if (groupsTaken != 0 || setgid(group) != 0 || setuid(file.st_uid) != 0)
    throw path.failure(std::string("cannot take the user id of its owner: ") + std::strerror(errno));
}

}  // namespace

std::string readOwnFile(Files& neutral, std::string_view dosPath) {
  PosixFileCalls& files = posixCalls(neutral);
  const WalkedPath path = walkPath(files, dosPath);
  const Descriptor fd = openForReading(files, path);
  struct stat file;
  if (files.fstat(fd.get(), file) != 0) throw path.failure(errno);
  if (!trustedOwner(file.st_uid))
    throw path.failure("it belongs to another user; it must be the running user's or root's");
  checkNoOneElseCanAim(files, path, fd.get());
  return readOpenFile(files, path, fd.get());
}

std::string readSettingsFile(Files& neutral) {
  PosixFileCalls& files = posixCalls(neutral);
  const WalkedPath path = walkPath(files, settingsFileName);
  const Descriptor fd = openForReading(files, path);
  checkNoOneElseCanAim(files, path, fd.get());
  becomeOwner(files, path, fd.get());
  return readOpenFile(files, path, fd.get());
}

}  // namespace jubilaire
