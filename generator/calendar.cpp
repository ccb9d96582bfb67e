/*
 * Answers which holidays fall on a date and on which day a holiday begins in a year. A date string
 * is parsed to a day, each active holiday's first day is worked out for the years around it, and
 * the day is tested against the holiday's span. First days come from the table of movable dates or
 * from the date rules, depending on the calendar chosen. The order fixed in the constructor
 * carries through each lookup, so the first match is the one that wins.
 */
#include "calendar.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace jubilaire {

using namespace std::chrono;

namespace {

// Accepts plain digits alone, so signs, blanks and empty text give nullopt. The callers pass two
// or four characters, which keeps the value well within an int.
std::optional<int> digits(std::string_view text) {
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

// Years are compared as text, because the table stores them that way. The pointer leads into the
// table itself and is null outside its years.
const MovableHolidayYear* tableYear(int year) {
  const std::string text = std::to_string(year);
  const auto found = std::ranges::find(movableHolidayTable, text, &MovableHolidayYear::year);
  return found == movableHolidayTable.end() ? nullptr : &*found;
}

}  // namespace

// The dates as the calendar has always recognised them, the odd Wednesdays of
// 2000, 2010 and 2012 included. Columns: Easter, Labour Day, Thanksgiving,
// Victoria Day, Civic Holiday.
// clang-format off
const std::array<MovableHolidayYear, 27> movableHolidayTable = {{
    {"1994", {"04-03", "09-05", "10-10", "05-23", "08-01"}},
    {"1995", {"04-16", "09-04", "10-09", "05-22", "08-07"}},
    {"1996", {"04-07", "09-02", "10-14", "05-27", "08-05"}},
    {"1997", {"03-30", "09-01", "10-13", "05-26", "08-04"}},
    {"1998", {"04-12", "09-07", "10-12", "05-25", "08-03"}},
    {"1999", {"04-04", "09-06", "10-11", "05-24", "08-02"}},
    {"2000", {"04-23", "09-04", "10-04", "05-22", "08-07"}},
    {"2001", {"04-15", "09-03", "10-08", "05-28", "08-06"}},
    {"2002", {"03-31", "09-02", "10-14", "05-27", "08-05"}},
    {"2003", {"04-20", "09-01", "10-13", "05-26", "08-04"}},
    {"2004", {"04-11", "09-06", "10-11", "05-24", "08-02"}},
    {"2005", {"03-27", "09-05", "10-10", "05-23", "08-01"}},
    {"2006", {"04-16", "09-04", "10-09", "05-22", "08-07"}},
    {"2007", {"04-08", "09-03", "10-08", "05-28", "08-06"}},
    {"2008", {"03-23", "09-01", "10-13", "05-26", "08-04"}},
    {"2009", {"04-12", "09-07", "10-12", "05-25", "08-03"}},
    {"2010", {"04-04", "09-08", "10-11", "05-24", "08-02"}},
    {"2011", {"04-24", "09-05", "10-10", "05-23", "08-01"}},
    {"2012", {"04-08", "09-03", "10-08", "05-28", "08-08"}},
    {"2013", {"03-31", "09-02", "10-14", "05-27", "08-05"}},
    {"2014", {"04-20", "09-01", "10-13", "05-26", "08-04"}},
    {"2015", {"04-05", "09-07", "10-12", "05-25", "08-03"}},
    {"2016", {"03-27", "09-05", "10-10", "05-23", "08-01"}},
    {"2017", {"04-16", "09-04", "10-09", "05-22", "08-07"}},
    {"2018", {"04-01", "09-03", "10-08", "05-28", "08-06"}},
    {"2019", {"04-21", "09-02", "10-14", "05-27", "08-05"}},
    {"2020", {"04-12", "09-07", "10-12", "05-25", "08-03"}},
}};
// clang-format on

std::optional<Calendar> calendarNamed(std::string_view name) {
  if (name == "table") return Calendar::Table;
  if (name == "rules") return Calendar::Rules;
  return std::nullopt;
}

std::string dateStringOf(sys_days day) {
  const year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
  return text;
}

// Fixed positions come first, then the digits, then the calendar check: "02-30-2021" has the right
// shape but is no real day, so it gives nullopt.
std::optional<sys_days> dayOfDateString(std::string_view text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
  const auto m = digits(text.substr(0, 2)), d = digits(text.substr(3, 2)), y = digits(text.substr(6));
  if (!m || !d || !y) return std::nullopt;
  const year_month_day date = year{*y} / month(*m) / day(*d);
  return date.ok() ? std::optional(sys_days{date}) : std::nullopt;
}

HolidayCalendar::HolidayCalendar(Calendar calendar, const std::vector<HolidayEntry>& packHolidays)
    : calendar_(calendar) {
  // The key is recorded before the on switch is looked at. A switched-off pack entry therefore
  // still claims its key, and the built-in entry of that key, which comes later, is skipped too.
  // Swapping the two conditions would bring the built-in back.
  std::set<std::string> taken;
  for (const auto* table : {&packHolidays, &builtInHolidays()})
    for (const HolidayEntry& holiday : *table)
      if (taken.insert(holiday.key).second && holiday.on) holidays_.push_back(holiday);
}

// The table's date in its years, where the holiday has one; the rule elsewhere,
// and for the built-in movable holidays only when the rules are asked for.
std::optional<sys_days> HolidayCalendar::firstDayIn(const HolidayEntry& holiday, int year) const {
  // Both ends of the range count as years of the holiday.
  if (year < holiday.fromYear || year > holiday.untilYear) return std::nullopt;
  // Table years win under both calendars: 2000 gives the table's 10-04 for Thanksgiving even when
  // rules are asked for. For 2021 there is no row, so Table gives nullopt and Rules goes on to the
  // rule. Holidays without a column skip all this.
  if (holiday.tableColumn != HolidayEntry::noTableColumn) {
    if (const MovableHolidayYear* row = tableYear(year))
      return dayOfDateString(std::string(row->monthDays[holiday.tableColumn]) + "-" + std::string(row->year));
    if (calendar_ == Calendar::Table) return std::nullopt;
  }
  return dateIn(holiday.rule, year);
}

// A holiday of one year may reach into the next (Season's Greetings of three
// days, an observed date), or, observed, back into the one before.
std::vector<const HolidayEntry*> HolidayCalendar::holidaysOn(std::string_view dateString) const {
  // The pointers lead into holidays_, so they last no longer than this calendar's own list.
  std::vector<const HolidayEntry*> found;
  const std::optional<sys_days> day = dayOfDateString(dateString);
  if (!day) return found;
  const int year = static_cast<int>(year_month_day{*day}.year());
  for (const HolidayEntry& holiday : holidays_) {
    // The neighbouring years matter at the turn of the year. A three-day holiday starting on
    // 12-31-2019 covers 01-02-2020, which is found with y = 2019.
    for (int y = year - 1; y <= year + 1; ++y) {
      const std::optional<sys_days> first = firstDayIn(holiday, y);
      // The end is exclusive: three days from the 24th cover the 24th, 25th and 26th, but not the
      // 27th.
      if (first && *day >= *first && *day < *first + days{holiday.days}) {
        found.push_back(&holiday);
        // One match is enough; going on could list the same holiday twice.
        break;
      }
    }
  }
  return found;
}

const HolidayEntry* HolidayCalendar::findHoliday(std::string_view dateString) const {
  const std::vector<const HolidayEntry*> found = holidaysOn(dateString);
  return found.empty() ? nullptr : found.front();
}

const HolidayEntry* findHoliday(std::string_view dateString, Calendar calendar) {
  // Both calendars are built on the first call and live until the program ends, so the returned
  // pointers stay valid.
  static const HolidayCalendar table(Calendar::Table), rules(Calendar::Rules);
  return (calendar == Calendar::Table ? table : rules).findHoliday(dateString);
}

// Goes year by year, and within a year in the order of the built-in holidays rather than that of
// the table's columns.
std::vector<std::pair<std::string, std::string>> movableHolidayDates() {
  std::vector<std::pair<std::string, std::string>> dates;
  for (const MovableHolidayYear& row : movableHolidayTable)
    for (const HolidayEntry& holiday : builtInHolidays())
      if (holiday.tableColumn != HolidayEntry::noTableColumn)
        dates.emplace_back(std::string(row.monthDays[holiday.tableColumn]) + "-" + std::string(row.year), holiday.key);
  return dates;
}

}  // namespace jubilaire
