#pragma once

#include <stdexcept>

namespace jubilaire {

// A file that cannot be read or written; the message names the file as written
// and the cause.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace jubilaire
