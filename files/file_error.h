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

// A path as a cause line shows it: control bytes, NULs and bytes that are no
// UTF-8 character escaped as C writes them ("\033", "\0"), so that no name
// reaches a terminal raw or is cut short.
std::string shownPath(std::string_view path);

// "<dosPath>: <the system's text for errno `error`>", or the cause as given;
// the path shown as shownPath has it.
FileError fileError(std::string_view dosPath, int error);
FileError fileError(std::string_view dosPath, std::string_view cause);

}  // namespace jubilaire
