#include "bulletin_writer.h"

#include <optional>
#include <string>
#include <vector>

#include "file_system.h"

namespace jubilaire {

namespace {

// A clear-screen first line, only when the settings ask for one.
std::optional<std::string_view> prologueIfClearing(const Settings& settings, std::string_view prologue) {
  return clearsScreen(settings) ? std::optional(prologue) : std::nullopt;
}

std::string noHolidayAsciiLine(const Clock& clock) { return std::string(noHolidayText) + clock.dateString() + "."; }

// Cyan, and left cyan: the line carries no colour reset.
std::string noHolidayAnsiLine(const Clock& clock) { return "\033[0;36m" + noHolidayAsciiLine(clock); }

// Solid line style, cyan, stroke font 2 at size 6, drawn from (1, 79).
std::string noHolidayRipLine(const Clock& clock) {
  return "!|=00000001|c03|Y02000600|@0127" + noHolidayAsciiLine(clock) + "|#|#|#";
}

// Replaces the file at `path` with the first line, when given, and the lines, each
// ended by CR LF; throws FileError.
void writeBulletinFile(std::string_view path, std::optional<std::string_view> firstLine,
                       const std::vector<std::string>& lines) {
  std::string text;
  if (firstLine) text += std::string(*firstLine) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  replaceFile(path, text);
}

}  // namespace

void writeHolidayBulletins(const HolidayBulletin& bulletin, const Settings& settings) {
  if (!settings.asciiFile.empty()) writeBulletinFile(settings.asciiFile, std::nullopt, bulletin.asciiLines);
  if (!settings.ansiFile.empty())
    writeBulletinFile(settings.ansiFile, prologueIfClearing(settings, ansiClearPrologue),
                      clearsScreen(settings) ? bulletin.ansiLinesBelowPrologue : bulletin.ansiLines);
  if (!settings.ripFile.empty())
    writeBulletinFile(settings.ripFile, prologueIfClearing(settings, ripResetLine), bulletin.ripLines);
}

void writeNoHolidayBulletins(const Settings& settings, const Clock& clock) {
  const std::vector<std::string> ansi{noHolidayAnsiLine(clock)};
  writeHolidayBulletins({{noHolidayAsciiLine(clock)}, ansi, {noHolidayRipLine(clock)}, ansi}, settings);
}

}  // namespace jubilaire
