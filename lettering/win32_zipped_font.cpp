/*
 * Refuses every zipped FIGlet font with an ArtError, without reading its bytes.
 */
#include "zipped_font.h"

#include "art_error.h"

namespace jubilaire {

std::string unzippedFont(std::string_view) {
  throw ArtError("the FIGlet font is compressed as a zip file, which the Windows programs do not read: unzip it first");
}

}  // namespace jubilaire
