#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win32_handle.h"

namespace jubilaire::win32 {

// The directories along a path, each opened as itself, not as what it may
// point to, and held open without leave to delete, so that none can be renamed
// or swapped for another while the path is used. A junction or symbolic link
// on the way, the file at the end included, is followed only when its owner is
// the running user, Administrators or SYSTEM and no one else can write the
// directory that holds it; what such a link points to is walked the same way,
// name by name, and stands in the path in the link's place, so that no call
// after goes through a link: a link is never renamed, removed or written
// through, and the file it names is replaced in its own directory, as on
// POSIX. The file itself is not held: it is the one to be replaced. Throws
// FileError, naming `dosPath`, for a link not followed.
class HeldPath {
 public:
  HeldPath(Win32FileCalls& files, std::string_view dosPath, const std::wstring& path);

  // The path in full and free of links, for every call after: relative paths
  // start from the working directory of `files`.
  const std::wstring& path() const { return path_; }

  // Whether anyone else can make, remove or rename entries in the file's
  // directory.
  bool directoryWritableByOthers() const { return directoryWritableByOthers_; }

 private:
  std::wstring walk(Win32FileCalls& files, std::string_view dosPath, const std::wstring& full, int& links,
                    bool& othersWrite);
  std::wstring follow(Win32FileCalls& files, std::string_view dosPath, const Handle& link, const Handle& directory,
                      const std::wstring& path, const std::wstring& target, int& links, bool& othersWrite);

  std::wstring path_;
  std::vector<Handle> held_;
  bool directoryWritableByOthers_ = false;
};

}  // namespace jubilaire::win32
