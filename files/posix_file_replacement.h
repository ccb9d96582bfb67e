#pragma once

#include <sys/stat.h>

#include <string_view>

#include "file_error.h"
#include "file_system.h"
#include "posix_files.h"
#include "posix_path_walk.h"

namespace jubilaire {

// The two ways replaceFile puts new contents at a walked path. Both throw
// FileError naming the path.

// Writes a new file beside the path, flushes it and renames it over the path,
// leaving the directory to be flushed; `old` is the file there, when there is
// one, whose owner and permissions are kept. A signal that would end the program
// waits until the new file is renamed or removed, and a new file left by a killed
// run of the same user goes first. Returns 0, or the cause when the directory
// lets no new file be made there.
int writeBeside(PosixFileCalls& files, const WalkedPath& path, std::string_view bytes, const struct stat* old,
                Writers writers);

// Writes over the file `old` at the path, without blocking on a FIFO. A regular
// file that cannot be written whole is put back as it was, where it can be.
void writeInPlace(PosixFileCalls& files, const WalkedPath& path, std::string_view bytes, const struct stat& old);

// The failure of a write open with errno `error`: on a FIFO, ENXIO means that
// nothing reads it.
FileError writeOpenFailure(const WalkedPath& path, int error, bool fifo);

// Whether a file may be written at all: a device other than /dev/null may not.
void checkWritableKind(PosixFileCalls& files, const WalkedPath& path, const struct stat& st);

// Whether a regular file has a second name that another user may have made:
// one in a directory that others can write.
bool mayHaveAPlantedName(PosixFileCalls& files, const WalkedPath& path, const struct stat& st);

// Makes a file that root makes in another user's directory that user's.
int giveToDirectoryOwner(PosixFileCalls& files, int fd, const WalkedPath& path);

// The whole of the file open as `fd` at the path, when it is no larger than
// readLimit; a FIFO is refused.
std::string readOpenFile(PosixFileCalls& files, const WalkedPath& path, int fd);

// Opens the file at the path for reading, without blocking on a FIFO.
Descriptor openForReading(PosixFileCalls& files, const WalkedPath& path);

// Opens the file at the path to write, with `flags` besides, without blocking on
// a FIFO or following a link. A FIFO only for writing, so that one without a
// reader is refused; a regular file for reading as well where it may be.
Descriptor openToWrite(PosixFileCalls& files, const WalkedPath& path, bool regular, int flags);

// Whether two looks at entries saw the same file.
bool sameFile(const struct stat& a, const struct stat& b);

// Writes everything or returns the errno of the failure.
int writeAll(PosixFileCalls& files, int fd, std::string_view bytes);

}  // namespace jubilaire
