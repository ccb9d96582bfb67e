#pragma once

#include <string_view>

#include "posix_files.h"
#include "posix_path_walk.h"

namespace jubilaire {

// The one rule for a file that says what a run reads, writes or shows its
// callers (the settings, a pack, a file a pack names), checked on the file open
// as `fd` before a byte of it is read. The file must be a regular file (no
// device, FIFO or socket), be the running user's or root's and writable by no
// one else, and have no second name unless its directory is private; its
// directory must be the running user's or root's and writable by no one else,
// or sticky. Throws FileError naming the path and what to do.
void checkTrustedFile(PosixFileCalls& files, const WalkedPath& path, int fd);

// Throws FileError unless the walked path's file lies in the DOS path
// `directory` or beneath it, wherever the links on the way led.
void checkBeneath(PosixFileCalls& files, const WalkedPath& path, std::string_view directory);

}  // namespace jubilaire
