#include "readable_bulletin.h"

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

HolidayBulletin encodedBulletin(const HolidayBulletin& readable) {
  return {encodedLines(readable.asciiLines), encodedLines(readable.ansiLines),
          encodedLines(readable.ripLines)};
}

}  // namespace jubilaire
