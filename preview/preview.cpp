/*
 * Runs one command from arguments to exit status. runPreview parses the arguments, and runCommand
 * loads the packs into one PreviewHolidays and hands it to the action chosen. Writing, showing and
 * picturing all go through writePreview; the last two write into a scratch directory and read the
 * bulletin back, so they show the same bytes that would be written. FileError and PackError travel
 * up to runPreview, which turns them into a line on err and status 1, while wrong arguments give
 * 2.
 */
#include "preview.h"

#include <algorithm>
#include <filesystem>

#include "ansi_interpreter.h"
#include "bulletin_writer.h"
#include "cause_line.h"
#include "clock.h"
#include "command_line.h"
#include "countdown.h"
#include "file_system.h"
#include "format_files.h"
#include "holiday_pack.h"
#include "picture.h"
#include "preview_date.h"
#include "preview_scratch.h"
#include "program_arguments.h"
#include "regions.h"
#include "show.h"
#include "terminal_session.h"

namespace jubilaire {

namespace {

constexpr std::string_view program = "jubl-preview";
constexpr int wrongArgument = 2;
constexpr int failed = 1;

// The command's packs with the built-in holidays. A check reads every holiday whole, whatever region a board chooses.
PreviewHolidays previewHolidays(const PreviewCommand& command, std::ostream& err) {
  const bool check = command.action == PreviewCommand::Action::Check;
  HolidayPacks packs = loadHolidayPacks(systemFiles(), command.holidayFiles,
                                        check ? PackScope::Every : PackScope::Region, command.region);
  // A check passes no region; otherwise --region goes before the region the packs name. A doubt
  // about the region is only reported, and the command goes on.
  const std::string region = check ? "" : command.region.empty() ? packs.region : command.region;
  if (const std::string doubt = regionDoubt(packs, region); !doubt.empty()) writeCause(err, program, doubt);
  // The members in braces are evaluated from left to right, so the calendar is built from
  // packs.holidays before the last member moves them away. Reordering the members would leave the
  // calendar without the packs' holidays.
  return PreviewHolidays{HolidayCalendar(command.calendar, packs.holidays, region), packs.countdown,
                         std::move(packs.holidays)};
}

std::string_view holidayName(const HolidayEntry* holiday) {
  return holiday ? std::string_view(holiday->name) : "no holiday";
}

// The name with the holiday's regions, as the listings show it.
std::string listedName(const HolidayEntry& holiday) {
  const std::string regions = regionsLabel(holiday.regions);
  return holiday.name + (regions.empty() ? "" : " " + regions);
}

std::string inDirectory(std::string_view directory, std::string_view name) {
  // The working directory gives the bare name. Otherwise "out" gives "out/JUBLDT.ANS", and a
  // directory that already ends in a slash or backslash gets no second separator.
  if (directory.empty() || directory == ".") return std::string(name);
  const bool separated = directory.ends_with('/') || directory.ends_with('\\');
  return std::string(directory) + (separated ? "" : "/") + std::string(name);
}

void warnOutsideTable(int year, Calendar calendar, std::ostream& err) {
  // This is a warning only: the callers carry on with the year.
  if (calendar == Calendar::Rules || (year >= firstMovableYear() && year <= lastMovableYear())) return;
  writeCause(err, program,
             "the movable holidays are known for " + std::to_string(firstMovableYear()) + " to " +
                 std::to_string(lastMovableYear()) + " only; " + std::to_string(year) +
                 " has the fixed-date holidays only; use --calendar=rules for the movable holidays by their rules");
}

// The date's year after checking it; nullopt after a message when there is none.
std::optional<int> checkedYear(const std::string& date, Calendar calendar, std::ostream& err) {
  const auto year = yearOfDate(date);
  if (!year) {
    // Tells a well-formed date that does not exist, such as 02-30-2001, from text of another form,
    // such as 2001-02-30.
    writeCause(err, program,
               hasDateForm(date) ? date + " is a day the calendar does not have"
                                 : "'" + date + "' is not a date of the form MM-DD-YYYY");
    return std::nullopt;
  }
  warnOutsideTable(*year, calendar, err);
  return year;
}

int writeCommand(const PreviewCommand& command, const PreviewHolidays& holidays, std::ostream& out, std::ostream& err) {
  // The check must come before writePreview, which takes the year from the seventh character on
  // with std::stoi and does not test the date itself.
  if (!checkedYear(command.date, command.calendar, err)) return wrongArgument;
  const Settings settings = previewSettings(command.directory, command.clear);
  const HolidayEntry* holiday = writePreview(systemFiles(), command.date, settings, holidays);
  out << command.date << ": " << holidayName(holiday) << "\n";
  // Each entry's path is a pointer to a member of Settings, so the loop prints the paths that the
  // settings hold.
  for (const FormatFile& file : formatFiles) out << "wrote " << settings.*file.path << "\n";
  return 0;
}

// The file JUBL writes on the date, ANSI or ASCII, as its bytes.
std::string bulletinBytes(const PreviewCommand& command, const PreviewHolidays& holidays, bool ascii = false) {
  // The file is read into the returned string before scratch goes out of scope and its directory
  // is removed.
  PreviewScratch scratch;
  const Settings settings = previewSettings(scratch.dosDirectory(), command.clear);
  writePreview(scratch.files(), command.date, settings, holidays);
  return readFile(scratch.files(), ascii ? settings.asciiFile : settings.ansiFile);
}

int showCommand(const PreviewCommand& command, const PreviewHolidays& holidays, std::ostream& err) {
  if (!checkedYear(command.date, command.calendar, err)) return wrongArgument;
  try {
    // The bulletin is made in full before showOnTerminal is called, so a failure in writing it
    // comes before any drawing.
    return checkedOutput("jubl-preview", showOnTerminal(bulletinBytes(command, holidays)), err, 0);
  } catch (const TerminalTooSmall&) {
    writeCause(err, program, "--show needs a terminal of at least 80 columns and 25 rows");
    return failed;
  }
}

// The bulletin on the PC's screen, as a caller sees it, put in a PNG file as a
// bulletin is written.
int pictureCommand(const PreviewCommand& command, const PreviewHolidays& holidays, std::ostream& out,
                   std::ostream& err) {
  // Asked first, so that a build without pictures refuses before it writes any scratch file.
  if (!buildHasPictures) {
    writeCause(err, program, "this build has no pictures");
    return wrongArgument;
  }
  if (!checkedYear(command.date, command.calendar, err)) return wrongArgument;
  Console console;
  // The interpreter lasts for this statement only, but what it drew stays in the console. The
  // ASCII bulletin takes the same path.
  AnsiInterpreter(console).feed(bulletinBytes(command, holidays, command.ascii));
  try {
    // The picture is drawn before replaceFile is called, so a PictureError leaves an existing file
    // as it was.
    replaceFile(systemFiles(), command.picture, screenPicture(console.screen()));
  } catch (const PictureError& error) {
    writeCause(err, program, command.picture + ": " + error.what());
    return failed;
  }
  // bulletinBytes returns only bytes, so the holiday is looked up again, with the same call that
  // writePreview uses.
  out << command.date << ": " << holidayName(holidays.calendar.findHoliday(command.date)) << "\n";
  out << "wrote " << command.picture << "\n";
  return 0;
}

void listDay(const HolidayCalendar& calendar, const std::string& day, std::ostream& out) {
  const std::vector<const HolidayEntry*> found = calendar.holidaysOn(day);
  if (!found.empty()) {
    out << day << "  " << listedName(*found.front());
    // With A, B and C on one day the line ends "A  (hides B, C)": the first hidden name opens the
    // bracket and the last one closes it.
    for (size_t hidden = 1; hidden < found.size(); ++hidden)
      out << (hidden == 1 ? "  (hides " : ", ") << listedName(*found[hidden])
          << (hidden + 1 == found.size() ? ")" : "");
    out << "\n";
  }
  // This is the day being listed, not the present one. It is dereferenced below without a test,
  // which holds as long as the strings come from daysOfYear.
  const std::optional<std::chrono::sys_days> today = dayOfDateString(day);
  // These holidays get lines of their own, even on a day when no other holiday was found.
  for (const HiddenHoliday& hidden : calendar.hiddenHolidays())
    if (calendar.isOn(hidden.holiday, *today))
      out << day << "  " << listedName(hidden.holiday) << "  (hidden by " << hidden.hiddenBy << ")\n";
}

// Each holiday's day, the winner named first, then any it hides, and the
// holidays whose keys an earlier pack took.
int listCommand(const PreviewCommand& command, const PreviewHolidays& holidays, std::ostream& out, std::ostream& err) {
  // The command line was refused earlier if these years could not be parsed, so the result is
  // there.
  const auto [first, last] = *parseYears(command.date);
  // A loop of its own puts the warnings for all the years ahead of the first listed day.
  for (int year = first; year <= last; ++year) warnOutsideTable(year, command.calendar, err);
  for (int year = first; year <= last; ++year)
    for (const std::string& day : daysOfYear(year)) listDay(holidays.calendar, day, out);
  return 0;
}

// Good packs' holidays with their first days in five years from this one.
int checkCommand(const PreviewCommand& command, const PreviewHolidays& holidays, const Clock& clock,
                 std::ostream& out) {
  // The clock's date has the form MM-DD-YYYY, so the year starts at index 6.
  const int thisYear = std::stoi(clock.dateString().substr(6));
  // A bad pack would have thrown PackError while loading, so getting here means that each file was
  // read.
  for (const std::string& file : command.holidayFiles) out << file << ": good\n";
  for (const HolidayEntry& holiday : holidays.packHolidays) {
    const std::string regions = regionsLabel(holiday.regions);
    out << "  " << holiday.key << (holiday.on ? " (" + holiday.name + ")" : "")
        << (regions.empty() ? "" : " " + regions) << (holiday.on ? ":" : ": switched off");
    // Both key and pack are compared, because a hidden holiday shares its key with the one that
    // hides it.
    const auto hidden = std::ranges::find_if(holidays.calendar.hiddenHolidays(), [&](const HiddenHoliday& hidden) {
      return hidden.holiday.key == holiday.key && hidden.holiday.pack == holiday.pack;
    });
    if (hidden != holidays.calendar.hiddenHolidays().end()) {
      out << " hidden by " << hidden->hiddenBy << "\n";
      continue;
    }
    // A holiday that is switched off gets no dates. For the others a check in 2001 covers 2001 to
    // 2005, and a year without the holiday says so in place of a date.
    for (int year = thisYear; holiday.on && year < thisYear + 5; ++year) {
      const std::optional<std::chrono::sys_days> day = holidays.calendar.firstDayIn(holiday, year);
      out << " " << (day ? dateStringOf(*day) : "none in " + std::to_string(year));
    }
    out << "\n";
  }
  return 0;
}

int runCommand(const PreviewCommand& command, const Clock& clock, std::ostream& out, std::ostream& err) {
  // Loaded before any action, so a bad pack stops the command before a date is checked or a
  // bulletin is written.
  const PreviewHolidays holidays = previewHolidays(command, err);
  switch (command.action) {
    case PreviewCommand::Action::Write: return writeCommand(command, holidays, out, err);
    case PreviewCommand::Action::Show: return showCommand(command, holidays, err);
    case PreviewCommand::Action::Picture: return pictureCommand(command, holidays, out, err);
    case PreviewCommand::Action::List: return listCommand(command, holidays, out, err);
    case PreviewCommand::Action::Check: return checkCommand(command, holidays, clock, out);
  }
  return wrongArgument;
}

}  // namespace

int runPreview(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, const Clock& clock) {
  int status = 0;
  const auto command = parseCommandLine(arguments, out, err, status);
  // Help, version and refused arguments end here, with the status that the parser set.
  if (!command) return status;
  try {
    status = runCommand(*command, clock, out, err);
  } catch (const FileError& error) {
    writeCause(err, program, error.what());
    status = failed;
  } catch (const PackError& error) {
    writeCause(err, program, error.what());
    status = failed;
  }
  // Reached after a failure too, so the output is checked whatever the status.
  return checkedOutput("jubl-preview", out, err, status);
}

Settings previewSettings(std::string_view directory, bool clear) {
  return Settings{.ansiFile = inDirectory(directory, "JUBLDT.ANS"),
                  .asciiFile = inDirectory(directory, "JUBLDT.ASC"),
                  .ripFile = inDirectory(directory, "JUBLDT.RIP"),
                  .clearScreen = clear ? "Y" : "N"};
}

const HolidayEntry* writePreview(Files& files, const std::string& dateString, const Settings& settings,
                                 const PreviewHolidays& holidays) {
  const HolidayEntry* holiday = holidays.calendar.findHoliday(dateString);
  if (holiday) {
    // The holiday's bulletin is made for the year in the date: "07-04-2001" passes 2001.
    writeDayBulletins(files, holiday->bulletin(std::stoi(dateString.substr(6))), settings);
  } else {
    // The fixed clock stands at midnight of the date asked for, so the bulletin does not depend on
    // when the program runs. The countdown line is empty unless the packs turn it on.
    writeNoHolidayBulletins(files, settings, FixedClock(dateString, "00:00:00"),
                            holidays.countdown ? countdownLine(holidays.calendar, dateString) : "");
  }
  return holiday;
}

}  // namespace jubilaire
