#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "file_error.h"

namespace jubilaire {

// The system calls beneath the file operations below: each side's own
// interface derives from it (PosixFileCalls, Win32FileCalls), and a program
// holds it without knowing which side it runs on.
class Files {
 public:
  virtual ~Files() = default;

 protected:
  Files() = default;
  Files(const Files&) = default;
  Files& operator=(const Files&) = default;
};

// The running system's, with relative paths from the working directory.
Files& systemFiles();

// Far above any file the programs read, so that an endless device cannot take
// all memory.
inline constexpr std::size_t readLimit = std::size_t{1} << 20;

// Files by DOS path. A symbolic link along a path is followed only when its
// owner is the running user or root and no one else can write the directory
// that holds it; a FIFO or device never blocks an open. Every failure throws
// FileError.

// The whole file, when it is no larger than readLimit. A FIFO is refused.
std::string readFile(Files& files, std::string_view dosPath);

// readFile for a file that says what the run reads or writes elsewhere (a holiday
// pack, the files it names), under the settings file's rule (file_trust.h).
std::string readOwnFile(Files& files, std::string_view dosPath);

// readOwnFile for a file that must lie in `directory` or beneath it, as the
// files of a pack lie in its directory: a link on the way that leads out of it
// is refused.
std::string readOwnFileBeneath(Files& files, std::string_view dosPath, std::string_view directory);

// Who may write a file once replaceFile has put it: whoever its permissions
// and the umask let, or its owner alone.
enum class Writers { AsPermitted, OwnerOnly };

// Puts `bytes` at the path so that a reader sees the old file whole or the new one
// complete: written beside it, flushed to the disk, then renamed over it, keeping
// its owner and permissions. Where the directory refuses a new file, or the file
// has more than one name in a directory no one else can write, it is rewritten in
// place instead. A FIFO is written in place; a device other than /dev/null is
// refused. An existing file without write permission is read-only, as under DOS,
// even to root. A file that root makes in another user's directory is that
// user's.
void replaceFile(Files& files, std::string_view dosPath, std::string_view bytes,
                 Writers writers = Writers::AsPermitted);

struct NewContents {
  std::string dosPath;
  std::string bytes;
};

// replaceFile for each in turn, with each directory flushed once, after its last
// rename: a crash in between leaves every file whole, old or new.
void replaceFiles(Files& files, const std::vector<NewContents>& contents);

// Adds `bytes` at the end in a single write, so concurrent runs never interleave,
// on a line of their own, holding the file's lock. A write that fails part-way is
// taken back, and only its own bytes. A file with a second name in a directory
// that others can write is refused, as a device other than /dev/null is.
void appendFile(Files& files, std::string_view dosPath, std::string_view bytes);

// A write past the file size limit fails as on a full disk, instead of ending
// the program.
void reportFileSizeLimits();

}  // namespace jubilaire
