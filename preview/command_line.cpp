/*
 * Turns the arguments into a PreviewCommand in two passes. takeOption first stores the options one
 * by one, then operandsRefusal judges the whole: which options go together, and how many operands
 * the action takes. Only after both agree are the operands put into the command. A refusal from
 * either goes through usageError, which gives the exit status.
 */
#include "command_line.h"

#include <string_view>

#include "preview_date.h"
#include "program_arguments.h"
#include "regions.h"

namespace jubilaire {

namespace {

constexpr std::string_view usage =
    "Usage: jubl-preview [--clear] [--calendar=table|rules] DATE [DIR]\n"
    "       jubl-preview [--clear] [--calendar=table|rules] --show DATE\n"
    "       jubl-preview [--clear] [--calendar=table|rules] [--ascii] --png=FILE\n"
    "                    DATE\n"
    "       jubl-preview [--calendar=table|rules] --list YEAR[-YEAR]\n"
    "       jubl-preview --check PACK...\n"
    "       jubl-preview --help | --version\n"
    "\n"
    "Writes the bulletins that JUBL writes on DATE (MM-DD-YYYY) into DIR, by default\n"
    "the working directory, as JUBLDT.ASC, JUBLDT.ANS and JUBLDT.RIP, and says which\n"
    "holiday it found. No settings file is read and ERRORS.DAT is left alone.\n"
    "\n"
    "  --clear           the ANSI and RIP bulletins begin by clearing the screen, as\n"
    "                    with \"Y\" in JUBLDT.DAT (without it, as with \"N\")\n"
    "  --calendar=table  the movable holidays from the built-in table of 1994 to\n"
    "                    2020 only, as JUBL has them (the default)\n"
    "  --calendar=rules  the table in its years, the holidays' rules in every other,\n"
    "                    as JUBL --calendar=rules has them\n"
    "  --show DATE       draw the ANSI bulletin of DATE on the terminal, as a caller\n"
    "                    sees it, until a key is pressed\n"
    "  --png=FILE        draw the ANSI bulletin of DATE as the PC's 80 x 25 screen\n"
    "                    into the PNG picture FILE, where this build has pictures\n"
    "  --ascii           with --png, the ASCII bulletin in place of the ANSI one\n"
    "  --list YEAR       the holidays of YEAR (1 to 9999) with their dates, and what\n"
    "                    each hides; YEAR-YEAR for the years from one to the other\n"
    "  --holidays=PACK   with any of these, the holidays of a holiday pack too,\n"
    "                    ahead of the built-in ones, as JUBL --holidays has them;\n"
    "                    may be given more than once; implies --calendar=rules\n"
    "                    unless --calendar=table is given\n"
    "  --region=CODE     with --holidays, the packs' holidays of this region (such\n"
    "                    as CA-ON, or a country such as GB) and those without\n"
    "                    regions only, as JUBL --region has them\n"
    "  --check           check the packs as JUBL would read them, and when they are\n"
    "                    good, show each holiday's dates for the next five years\n"
    "  -h, --help        this text\n"
    "  -V, --version     the version\n";

constexpr int wrongArgument = 2;

// The flag is true for the options whose value takeOption uses. A name added here needs its own
// branch there, since the last branch takes a name it does not know for --list.
constexpr LongOption options[] = {{"clear", false},   {"show", true},   {"png", true},
                                  {"list", true},     {"ascii", false}, {"calendar", true},
                                  {"holidays", true}, {"check", false}, {"region", true}};

const ProgramInfo preview = {
    .name = "jubl-preview", .usage = usage, .options = options, .takesOperands = true, .usageStatus = wrongArgument};

// Takes one option into the command; the reason when it makes none.
std::optional<std::string> takeOption(PreviewCommand& command, bool& actionGiven, const std::string& name,
                                      const std::string& value) {
  // Packs add up in the order given, while a repeated --region or --calendar replaces the one
  // before.
  if (name == "holidays") {
    command.holidayFiles.push_back(value);
  } else if (name == "region") {
    if (!isRegionCode(value)) return "'" + value + "' is not a region code such as CA-ON or GB";
    command.region = value;
  } else if (name == "clear") {
    command.clear = true;
  } else if (name == "ascii") {
    command.ascii = true;
  } else if (name == "calendar") {
    const std::optional<Calendar> calendar = calendarNamed(value);
    if (!calendar) return "unknown calendar '" + value + "' (table or rules)";
    command.calendar = *calendar;
    // Needed because Table is also the default: without this flag a chosen --calendar=table would
    // look like no choice, and parseCommandLine would change it to the rules when packs are given.
    command.calendarGiven = true;
  } else {
    // What is left is an action, and a second one is refused even when it repeats the first.
    if (actionGiven) return std::string("give one of --show, --png, --list and --check");
    if (name == "check") {
      command.action = PreviewCommand::Action::Check;
    } else if (name == "png") {
      command.action = PreviewCommand::Action::Picture;
      command.picture = value;
    } else {
      command.action = name == "show" ? PreviewCommand::Action::Show : PreviewCommand::Action::List;
      // For --list this holds the year or years, such as "1994-1996", which operandsRefusal checks
      // later.
      command.date = value;
    }
    actionGiven = true;
  }
  return std::nullopt;
}

// Why the operands make no command with the options; nullptr when they do.
const char* operandsRefusal(const PreviewCommand& command, bool actionGiven, std::size_t operands) {
  // Tested once all options are in, so --ascii may stand before or after --png.
  if (command.ascii && command.action != PreviewCommand::Action::Picture) return "--ascii goes with --png";
  if (command.action == PreviewCommand::Action::Picture) {
    if (command.picture.empty()) return "give --png a file name";
    // The option's value is the file, so the date has to come as the one operand; --show and
    // --list carry theirs as the value.
    return operands == 1 ? nullptr : "give --png a date, and no directory";
  }
  if (command.action == PreviewCommand::Action::Check) {
    // The packs of a check are its operands, and parseCommandLine overwrites holidayFiles with
    // them, so files from --holidays would be lost.
    if (!command.holidayFiles.empty() || !command.region.empty()) return "give --check the packs alone";
    return operands > 0 ? nullptr : "give --check one pack or more";
  }
  // listCommand in preview.cpp dereferences parseYears of this same text without a test, and
  // relies on this refusal.
  if (command.action == PreviewCommand::Action::List && !parseYears(command.date))
    return "give --list a year from 1 to 9999, or two joined by -";
  // Only --show and --list get this far with an action given; the line after it is for writing the
  // bulletins, with a date and perhaps a directory.
  if (actionGiven) return operands == 0 ? nullptr : "too many arguments";
  return operands == 1 || operands == 2 ? nullptr : "give a date, and a directory if you like";
}

}  // namespace

std::optional<PreviewCommand> parseCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                               std::ostream& err, int& exitStatus) {
  // An empty result means the arguments were already answered or refused, with exitStatus set.
  const std::optional<Arguments> parsed = readCommandLine(preview, arguments, out, err, exitStatus);
  if (!parsed) return std::nullopt;
  PreviewCommand command;
  bool actionGiven = false;
  for (const auto& [name, value] : parsed->options) {
    // The first option that is refused ends the parsing, so one message at most is written.
    if (const auto why = takeOption(command, actionGiven, name, value)) {
      exitStatus = usageError(preview, *why, err);
      return std::nullopt;
    }
  }
  const std::vector<std::string>& operands = parsed->operands;
  if (const char* why = operandsRefusal(command, actionGiven, operands.size())) {
    exitStatus = usageError(preview, why, err);
    return std::nullopt;
  }
  if (command.action == PreviewCommand::Action::Check) {
    // Returns early so that the first two packs are not taken for a date and a directory below.
    command.holidayFiles = operands;
    return command;
  }
  // With --show or --list there are no operands here, so the date from the option stays. Two
  // operands are possible only when writing the bulletins.
  if (!operands.empty()) command.date = operands[0];
  if (operands.size() == 2) command.directory = operands[1];
  // Done after all options are read, so "--calendar=table --holidays=A" keeps the table in either
  // order.
  if (!command.holidayFiles.empty() && !command.calendarGiven) command.calendar = Calendar::Rules;
  return command;
}

}  // namespace jubilaire
