#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "file_error.h"

namespace jubilaire {

// Far above any file the programs read, so that an endless device cannot take
// all memory.
inline constexpr std::size_t readLimit = std::size_t{1} << 20;

// Files by DOS path (see linux_path.h). A symbolic link along a path is followed
// only when its owner is the running user or root; a FIFO or device never blocks
// an open. Every failure throws FileError.

// The whole file, when it is no larger than readLimit. A FIFO is refused.
std::string readFile(std::string_view dosPath);

// Puts `bytes` at the path so that a reader sees the old file whole or the new one
// complete: written beside it, flushed to the disk, then renamed over it, keeping
// its permissions. Where the directory refuses a new file, or the file has more
// than one name, it is rewritten in place instead. A device or other non-regular
// file is written in place. An existing file without write permission is
// read-only, as under DOS, even to root.
void replaceFile(std::string_view dosPath, std::string_view bytes);

// Adds `bytes` at the end in a single write, so concurrent runs never interleave,
// on a line of their own. A write that fails part-way is taken back.
void appendFile(std::string_view dosPath, std::string_view bytes);

}  // namespace jubilaire
