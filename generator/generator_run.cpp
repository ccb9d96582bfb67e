#include "generator_run.h"

#include <optional>
#include <string>

#include "bulletin_writer.h"
#include "cause_line.h"
#include "countdown.h"
#include "cp437.h"
#include "error_log.h"
#include "file_system.h"
#include "holiday_calendar.h"
#include "holiday_pack.h"
#include "settings.h"
#include "startup_screen.h"

namespace jubilaire {

namespace {

Settings loadSettings(Files& files) {
  const std::string bytes = readSettingsFile(files);
  const std::optional<Settings> settings = readSettings(bytes);
  if (!settings) throw RunFailure(FailureKind::RunTime, std::string(settingsFileName) + ": " + settingsFault(bytes));
  return *settings;
}

// A fifth digit of the year would reach neither the table, which compares the
// last four, nor the rules' movable holidays.
void checkClock(const std::string& date) {
  if (date.size() > dateStringLength) throw RunFailure(FailureKind::RefusedYear, "the clock is past 9999: " + date);
}

// The calendar ends with 2020; four-digit years compare as text like numbers.
void checkYear(const std::string& date) {
  if (date.substr(date.size() < 4 ? 0 : date.size() - 4) >= "2021")
    throw RunFailure(FailureKind::RefusedYear, "the built-in calendar ends with 2020; run JUBL --calendar=rules");
}

void finishRun(Console& console, Files& files, const Clock& clock, const Settings& settings,
               const HolidayEntry* holiday, std::string_view countdown) {
  if (!holiday) writeNoHolidayBulletins(files, settings, clock, countdown);
  console.setColor(3, 1);
  console.locate(14, 3);
  console.printLine(toCp437("■ Finished."));
  console.setColor(11);
  console.printLine();
  console.setColor(7, 0);
}

void generate(Console& console, Files& files, const Clock& clock, std::ostream& diagnostics, Calendar calendarKind,
              const std::vector<std::string>& holidayFiles, const std::string& region) {
  const Settings settings = loadSettings(files);
  // A bad pack stops the run before the start-up box, as bad settings do.
  const HolidayPacks packs = loadHolidayPacks(files, holidayFiles, PackScope::Region, region);
  if (const std::string doubt = regionDoubt(packs, region.empty() ? packs.region : region); !doubt.empty())
    writeCause(diagnostics, "JUBL", doubt);
  const HolidayCalendar calendar(calendarKind, packs.holidays, region.empty() ? packs.region : region);
  console.clear();
  showStartupScreen(console);
  showStatusLines(console, settings);
  const std::string date = clock.dateString();
  checkClock(date);
  if (calendarKind == Calendar::Table) checkYear(date);
  const HolidayEntry* holiday = calendar.findHoliday(date);
  if (holiday) writeDayBulletins(files, holiday->bulletin(std::stoi(date.substr(6))), settings);
  finishRun(console, files, clock, settings, holiday, packs.countdown && !holiday ? countdownLine(calendar, date) : "");
}

}  // namespace

// The screen and the log say only which error it was; the cause goes to the
// diagnostics, for whoever reads the program's standard error.
int runGenerator(Console& console, Files& files, const Clock& clock, std::ostream& diagnostics, Calendar calendar,
                 const std::vector<std::string>& holidayFiles, const std::string& region) {
  console.clear();
  ErrorLog errorLog(console, files, clock, diagnostics);
  try {
    generate(console, files, clock, diagnostics, calendar, holidayFiles, region);
    return 0;
  } catch (const RunFailure& failure) {
    writeCause(diagnostics, "JUBL", failure.what());
    return errorLog.handleFailure(failure.errorKind);
  } catch (const FileError& failure) {
    writeCause(diagnostics, "JUBL", failure.what());
    return errorLog.handleFailure(FailureKind::RunTime);
  } catch (const PackError& failure) {
    // From loading the packs, or from a pack holiday's art, drawn on its day only.
    writeCause(diagnostics, "JUBL", failure.what());
    return errorLog.handleFailure(FailureKind::RunTime, failure.file);
  }
}

}  // namespace jubilaire
