#include "bulletin_formats.h"

#include "ansi_renderer.h"
#include "ascii_renderer.h"
#include "bulletin_description.h"

namespace jubilaire {

// The plain text has no screen rows to place.
std::vector<std::string> asciiRendering(const BulletinDescription& description, int) { return asciiLines(description); }

std::vector<std::string> ansiRendering(const BulletinDescription& description, int firstRow) {
  return ansiLines(description, firstRow);
}

// RIP draws by its own coordinates, written in the description.
std::vector<std::string> ripRendering(const BulletinDescription& description, int) { return description.ripLines; }

}  // namespace jubilaire
