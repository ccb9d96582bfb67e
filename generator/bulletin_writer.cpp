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

// The countdown under the date: cyan as the date, and in RIP one text lower.
HolidayBulletin withCountdown(const Clock& clock, std::string_view countdown) {
  const std::string text(countdown);
  const std::string rip = noHolidayRipLine(clock);
  const std::vector<std::string> ansi{noHolidayAnsiLine(clock), text};
  return {{noHolidayAsciiLine(clock), text}, ansi, {rip.substr(0, rip.size() - 6), "!|@0131" + text + "|#|#|#"}, ansi};
}

// Replaces the format's file with the drawn one, or with the lines.
void writeFormat(const std::string& path, const std::optional<std::string>& drawn,
                 std::optional<std::string_view> firstLine, const std::vector<std::string>& lines) {
  if (path.empty()) return;
  if (drawn) {
    replaceFile(path, *drawn);
  } else {
    writeBulletinFile(path, firstLine, lines);
  }
}

}  // namespace

void writeDayBulletins(const DayBulletin& bulletin, const Settings& settings) {
  const HolidayBulletin& lines = bulletin.lines;
  writeFormat(settings.asciiFile, bulletin.asciiFile, std::nullopt, lines.asciiLines);
  writeFormat(settings.ansiFile, bulletin.ansiFile, prologueIfClearing(settings, ansiClearPrologue),
              clearsScreen(settings) ? lines.ansiLinesBelowPrologue : lines.ansiLines);
  writeFormat(settings.ripFile, bulletin.ripFile, prologueIfClearing(settings, ripResetLine), lines.ripLines);
}

void writeHolidayBulletins(const HolidayBulletin& bulletin, const Settings& settings) {
  writeDayBulletins({.lines = bulletin}, settings);
}

void writeNoHolidayBulletins(const Settings& settings, const Clock& clock, std::string_view countdown) {
  const std::vector<std::string> ansi{noHolidayAnsiLine(clock)};
  if (countdown.empty()) {
    writeHolidayBulletins({{noHolidayAsciiLine(clock)}, ansi, {noHolidayRipLine(clock)}, ansi}, settings);
  } else {
    writeHolidayBulletins(withCountdown(clock, countdown), settings);
  }
}

}  // namespace jubilaire
