#pragma once

#include <string>
#include <string_view>

namespace jubilaire {

// The first file a zip file holds (toilet and figlet fonts may be zipped), inflated; throws ArtError when it cannot be
// read, is larger than any font, or this build reads no zip files.
std::string unzippedFont(std::string_view bytes);

}  // namespace jubilaire
