#include "bulletin_writer.h"

#include <optional>
#include <string>
#include <vector>

#include "file_system.h"
#include "format_files.h"
#include "rip_commands.h"

namespace jubilaire {

namespace {

std::string noHolidayAsciiLine(const Clock& clock) { return std::string(noHolidayText) + clock.dateString() + "."; }

// Cyan, and left cyan: the line carries no colour reset.
std::string noHolidayAnsiLine(const Clock& clock) { return "\033[0;36m" + noHolidayAsciiLine(clock); }

// Solid line style, cyan, stroke font 2 at size 6, drawn from (1, 79).
std::string noHolidayRipLine(const Clock& clock) {
  return "!|=00000001|c03|Y02000600" + ripTextCommand(1, 79, noHolidayAsciiLine(clock)) + "|#|#|#";
}

// The first line, unless empty, and the lines, each ended by CR LF.
std::string bulletinText(std::string_view firstLine, const std::vector<std::string>& lines) {
  std::string text;
  if (!firstLine.empty()) text += std::string(firstLine) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The countdown under the date: cyan as the date, and in RIP one text lower.
HolidayBulletin withCountdown(const Clock& clock, std::string_view countdown) {
  const std::string text(countdown);
  const std::string rip = noHolidayRipLine(clock);
  const std::vector<std::string> ansi{noHolidayAnsiLine(clock), text};
  return {{noHolidayAsciiLine(clock), text},
          ansi,
          {rip.substr(0, rip.size() - 6), "!" + ripTextCommand(1, 109, text) + "|#|#|#"},
          ansi};
}

// The format's new file, the drawn one or the lines, each format that is made.
std::vector<NewContents> newContents(const DayBulletin& bulletin, const Settings& settings) {
  std::vector<NewContents> contents;
  const bool clearing = clearsScreen(settings);
  for (const FormatFile& file : formatFiles) {
    const BulletinFormat& format = *file.format;
    const std::string& path = settings.*file.path;
    if (path.empty()) continue;
    const std::optional<std::string>& drawn = bulletin.*format.drawnFile;
    const std::string_view firstLine = clearing ? format.clearPrologue : std::string_view();
    const auto& lines = bulletin.lines.*(clearing ? format.linesBelowPrologue : format.lines);
    contents.push_back({path, drawn ? *drawn : bulletinText(firstLine, lines)});
  }
  return contents;
}

}  // namespace

void writeDayBulletins(Files& files, const DayBulletin& bulletin, const Settings& settings) {
  replaceFiles(files, newContents(bulletin, settings));
}

void writeHolidayBulletins(Files& files, const HolidayBulletin& bulletin, const Settings& settings) {
  writeDayBulletins(files, {.lines = bulletin}, settings);
}

void writeNoHolidayBulletins(Files& files, const Settings& settings, const Clock& clock, std::string_view countdown) {
  const std::vector<std::string> ansi{noHolidayAnsiLine(clock)};
  if (countdown.empty()) {
    writeHolidayBulletins(files, {{noHolidayAsciiLine(clock)}, ansi, {noHolidayRipLine(clock)}, ansi}, settings);
  } else {
    writeHolidayBulletins(files, withCountdown(clock, countdown), settings);
  }
}

}  // namespace jubilaire
