#include "rendered_bulletin.h"

#include "ansi_renderer.h"
#include "ascii_renderer.h"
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
  return {encodedLines(asciiLines(description)), encodedLines(ansiLines(description, 1)),
          encodedLines(description.ripLines), encodedLines(ansiLines(description, 2))};
}

}  // namespace jubilaire
