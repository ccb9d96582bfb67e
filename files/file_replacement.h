#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "file_error.h"

namespace jubilaire {

// The two ways replaceFile puts new contents at a path whose links are already
// followed. Both throw FileError naming `dosPath`.

// Writes a new file beside the path, flushes it and renames it over the path;
// `old` is the file there, when there is one, whose permissions are kept. A
// signal that would end the program waits until the new file is renamed or
// removed, and a new file left by a killed run of the same user goes first.
// Returns 0, or the cause when the directory lets no new file be made there.
int writeBeside(std::string_view dosPath, const std::string& path, std::string_view bytes, const struct stat* old);

// Writes over the file `old` at the path, without blocking on a FIFO or device.
void writeInPlace(std::string_view dosPath, const std::string& path, std::string_view bytes, const struct stat& old);

// The failure of a write open with errno `error`: on a FIFO, ENXIO means that
// nothing reads it.
FileError writeOpenFailure(std::string_view dosPath, int error, bool fifo);

// Whether no user but the running one or root can add a name to the directory,
// so that a second name of a file there cannot have been planted.
bool directoryIsPrivate(const std::string& path);

}  // namespace jubilaire
