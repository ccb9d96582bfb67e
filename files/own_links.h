#pragma once

#include <string>
#include <string_view>

namespace jubilaire {

// `path` with every symbolic link along it followed, as the kernel's
// protected_symlinks would allow whatever its setting: only a link owned by the
// running user or by root is followed, so that a link planted in a directory
// that others may write cannot send a write elsewhere. Throws FileError, naming
// `dosPath`, for a link of another owner and for a loop of links.
std::string followOwnLinks(std::string_view dosPath, const std::string& path);

}  // namespace jubilaire
