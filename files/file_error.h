#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace jubilaire {

// A file that cannot be read or written; the message names the file as written,
// its Linux path where that differs, and the cause.
struct FileError : std::runtime_error {
  explicit FileError(const std::string& what, int error = 0) : std::runtime_error(what), error(error) {}
  // The errno of a failed call, or 0 for a cause of the programs' own.
  int error;
};

// "<dosPath>: <the system's text for errno `error`>", or the cause as given;
// the path shown as shownText has it.
FileError fileError(std::string_view dosPath, int error);
FileError fileError(std::string_view dosPath, std::string_view cause);

}  // namespace jubilaire
