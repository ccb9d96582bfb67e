/*
 * Turns JUBL's arguments into the options of a run, or into an exit status when there is nothing
 * to run. The option table drives the parsing in readCommandLine; the loop after it checks the
 * values and stores them. Packs add up in the order given, while a repeated region or calendar
 * replaces the one before. A refused value ends the reading at once with a usage error on `err`.
 */
#include "generator_options.h"

#include "program_arguments.h"
#include "regions.h"

namespace jubilaire {

namespace {

constexpr std::string_view usage =
    "Usage: JUBL [-q] [--calendar=table|rules] [--holidays=FILE]... [--region=CODE]\n"
    "       JUBL --help | --version\n"
    "\n"
    "Writes the day's holiday bulletins at the paths that JUBLDT.DAT in the working\n"
    "directory names, and logs a failure in ERRORS.DAT there. It never waits for a\n"
    "key.\n"
    "\n"
    "  --calendar=table  the movable holidays from the built-in table of 1994 to\n"
    "                    2020; from 2021 on JUBL refuses to run (the default)\n"
    "  --calendar=rules  the table in its years, the holidays' rules in every other\n"
    "  --holidays=FILE   the holidays of a holiday pack too, ahead of the built-in\n"
    "                    ones; may be given more than once; implies --calendar=rules\n"
    "                    unless --calendar=table is given\n"
    "  --region=CODE     the packs' holidays of this region (an ISO 3166-2 code\n"
    "                    such as CA-ON, or a country such as GB) and those without\n"
    "                    regions only; in place of the region of a pack's [board]\n"
    "  -q, --quiet       no screen at all, for a nightly run: the files, ERRORS.DAT,\n"
    "                    the causes on standard error and the exit status as ever\n"
    "  -h, --help        this text\n"
    "  -V, --version     the version\n";

constexpr LongOption options[] = {{"calendar", true}, {"holidays", true}, {"region", true}, {"quiet", false, 'q'}};

const ProgramInfo jubl = {.name = "JUBL", .usage = usage, .options = options};

}  // namespace

std::optional<GeneratorOptions> generatorOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                                 std::ostream& err, int& exitStatus) {
  const std::optional<Arguments> parsed = readCommandLine(jubl, arguments, out, err, exitStatus);
  if (!parsed) return std::nullopt;
  GeneratorOptions chosen;
  bool calendarGiven = false;
  for (const auto& [name, value] : parsed->options) {
    if (name == "holidays") {
      chosen.holidayFiles.push_back(value);
      continue;
    }
    if (name == "region") {
      if (!isRegionCode(value)) {
        exitStatus = usageError(jubl, "'" + value + "' is not a region code such as CA-ON or GB", err);
        return std::nullopt;
      }
      chosen.region = value;
      continue;
    }
    if (name == "quiet") {
      chosen.quiet = true;
      continue;
    }
    // Whatever name is left is taken for the calendar, so a new entry in the option table needs
    // its own branch above this line.
    const std::optional<Calendar> calendar = calendarNamed(value);
    if (!calendar) {
      exitStatus = usageError(jubl, "unknown calendar '" + value + "' (table or rules)", err);
      return std::nullopt;
    }
    chosen.calendar = *calendar;
    calendarGiven = true;
  }
  // Decided after the loop so that the order of the arguments does not matter: --holidays=a.toml
  // alone gives Rules, but with --calendar=table before or after it the table stays.
  if (!chosen.holidayFiles.empty() && !calendarGiven) chosen.calendar = Calendar::Rules;
  return chosen;
}

}  // namespace jubilaire
