/*
 * Reads a file's bytes through a single descriptor: the path is walked once, its last name is
 * opened, and the trust check and the read both work on that descriptor. The two general readers
 * keep the ids the process runs with; one of them also checks that the path lies beneath a given
 * directory. The settings reader first gives up root for the file's owner.
 */
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "posix_file_replacement.h"
#include "posix_file_trust.h"
#include "posix_path_walk.h"
#include "settings.h"

namespace jubilaire {

namespace {

// So that a run of root's does nothing that the board's owner could not.
void becomeOwner(PosixFileCalls& files, const WalkedPath& path, int fd) {
  struct stat file;
  if (geteuid() != 0 || files.fstat(fd, file) != 0 || !S_ISREG(file.st_mode) || file.st_uid == 0) return;
  // An owner without a passwd entry gives null; the file's own group then becomes the only
  // supplementary group.
  const passwd* user = getpwuid(file.st_uid);
  const gid_t group = user ? user->pw_gid : file.st_gid;
  // Groups change while still root, since after setuid the process may no longer set them.
  const int groupsTaken = user ? initgroups(user->pw_name, group) : setgroups(1, &group);
  if (groupsTaken != 0 || setgid(group) != 0 || setuid(file.st_uid) != 0)
    throw path.failure(std::string("cannot take the user id of its owner: ") + std::strerror(errno));
}

}  // namespace

std::string readOwnFile(Files& neutral, std::string_view dosPath) {
  PosixFileCalls& files = posixCalls(neutral);
  const WalkedPath path = walkPath(files, dosPath);
  const Descriptor fd = openForReading(files, path);
  checkTrustedFile(files, path, fd.get());
  return readOpenFile(files, path, fd.get());
}

std::string readOwnFileBeneath(Files& neutral, std::string_view dosPath, std::string_view directory) {
  PosixFileCalls& files = posixCalls(neutral);
  const WalkedPath path = walkPath(files, dosPath);
  const Descriptor fd = openForReading(files, path);
  checkTrustedFile(files, path, fd.get());
  checkBeneath(files, path, directory);
  return readOpenFile(files, path, fd.get());
}

std::string readSettingsFile(Files& neutral) {
  PosixFileCalls& files = posixCalls(neutral);
  const WalkedPath path = walkPath(files, settingsFileName);
  const Descriptor fd = openForReading(files, path);
  // The owner to become is read from the open file, so the open itself still runs with root's
  // rights.
  becomeOwner(files, path, fd.get());
  checkTrustedFile(files, path, fd.get());
  return readOpenFile(files, path, fd.get());
}

}  // namespace jubilaire
