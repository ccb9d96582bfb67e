/*
 * Builds the FileError for a path from a shown path, a colon and the cause; the errno form also
 * keeps its number.
 */
#include "file_error.h"

#include <cstring>
#include <string>

#include "shown_text.h"

namespace jubilaire {

FileError fileError(std::string_view dosPath, int error) {
  return FileError(shownText(dosPath) + ": " + std::strerror(error), error);
}

FileError fileError(std::string_view dosPath, std::string_view cause) {
  return FileError(shownText(dosPath) + ": " + std::string(cause));
}

}  // namespace jubilaire
