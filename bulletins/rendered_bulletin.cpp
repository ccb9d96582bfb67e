/*
 * Turns one description into a complete bulletin by running it through each entry of
 * bulletinFormats and storing the code page 437 lines in the members that entry points to.
 */
#include "rendered_bulletin.h"

#include "bulletin_formats.h"
#include "cp437.h"

namespace jubilaire {

namespace {

std::vector<std::string> encodedLines(const std::vector<std::string>& readable) {
  std::vector<std::string> lines;
  for (const auto& line : readable) {
    lines.push_back(toCp437(line));
  }
  return lines;
}

}  // namespace

HolidayBulletin renderedBulletin(const BulletinDescription& description) {
  HolidayBulletin bulletin;
  for (const BulletinFormat& format : bulletinFormats) {
    bulletin.*format.lines = encodedLines(format.render(description, 1));
    // A format whose two pointers name the same member is drawn once, as a second drawing would
    // overwrite the first.
    if (format.linesBelowPrologue != format.lines)
      bulletin.*format.linesBelowPrologue = encodedLines(format.render(description, 2));
  }
  return bulletin;
}

}  // namespace jubilaire
