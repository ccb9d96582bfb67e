#pragma once

#include <stdexcept>
#include <string_view>

namespace jubilaire {

// A file that cannot be read or written; the message names the file as written,
// its Linux path where that differs, and the cause.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "<dosPath>: <the system's text for errno `error`>", or the cause as given.
FileError fileError(std::string_view dosPath, int error);
FileError fileError(std::string_view dosPath, std::string_view cause);

}  // namespace jubilaire
