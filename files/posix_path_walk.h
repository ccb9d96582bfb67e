#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "file_error.h"
#include "posix_descriptor.h"
#include "posix_files.h"

namespace jubilaire {

// A DOS path walked one name at a time from a directory descriptor, never by
// the string again: the directory that holds its last name, open, and that name.
// Each name is matched without regard to letter case when no entry has it
// exactly, since DOS names ignore case; a name with no match stays as written,
// so that a new file gets the name as written. A symbolic link is followed only
// when it is the running user's or root's and sits in a directory no one else
// can write, or in a sticky one of the link's owner, as the kernel's
// protected_symlinks has it whatever its setting.
struct WalkedPath {
  Descriptor directory;
  // Opened only for its name, so that it cannot be flushed to the disk.
  bool directoryByPathOnly = false;
  std::string name;
  std::string dosPath;
  // Where the DOS names lead on Linux, links not followed.
  std::string linuxPath;
  // Why the walk stopped short; empty when it did not.
  std::string cause;

  // The path as written and, where it leads to another on Linux, that one too.
  std::string shown() const;
  // Throws the failure of the walk, if any.
  void check() const;
  FileError failure(int error) const;
  FileError failure(std::string_view why) const;
};

// Throws FileError only for a path that no file name can hold.
WalkedPath walkPath(PosixFileCalls& files, std::string_view dosPath);

// The write bits of the group and of others.
inline constexpr mode_t othersWrite = S_IWGRP | S_IWOTH;

// Whether the owner is the running user or root.
bool trustedOwner(uid_t owner);

// Whether no user but the running one or root can add a name to the directory.
bool directoryIsPrivate(const struct stat& directory);

}  // namespace jubilaire
