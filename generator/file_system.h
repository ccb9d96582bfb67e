#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace jubilaire {

// A file that cannot be read or written; the message names the file as written,
// its Linux path where that differs, and the cause.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Files by DOS path (see linux_path.h); every failure throws FileError.
std::string readFile(std::string_view dosPath);

// Puts `bytes` at the path so that a reader sees the old file whole or the new one
// complete: written beside it, then renamed over it, keeping its permissions. A
// device or other non-regular file is written in place. An existing file without
// write permission is read-only, as under DOS, even to root.
void replaceFile(std::string_view dosPath, std::string_view bytes);

// Adds `bytes` at the end in a single write, so concurrent runs never interleave.
void appendFile(std::string_view dosPath, std::string_view bytes);

}  // namespace jubilaire
