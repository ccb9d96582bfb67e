/*
 * Converts the ASCII, ANSI and RIP lines of a bulletin from UTF-8 to code page 437, one output
 * line for each input line, and joins line lists for bulletins built from parts.
 */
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

// `lines` is a copy, so the caller's list stays as it was.
std::vector<std::string> appendLines(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

HolidayBulletin encodedBulletin(const HolidayBulletin& readable) {
  return {encodedLines(readable.asciiLines), encodedLines(readable.ansiLines), encodedLines(readable.ripLines),
          encodedLines(readable.ansiLinesBelowPrologue)};
}

}  // namespace jubilaire
