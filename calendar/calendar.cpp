/*
 * Turns days into "MM-DD-YYYY" text and back, and finds the built-in holidays' days by column and
 * year. A table lookup joins a row's month-day to the year and sends the result through the same
 * parser as other date text, so an entry that is no real date would come out as nullopt. Failures
 * travel as nullopt throughout, without a reason.
 */
#include "calendar.h"

#include <algorithm>
#include <cstdio>

namespace jubilaire {

using namespace std::chrono;

namespace {

// The value of a text made of decimal digits alone; an empty text, a sign or a blank gives
// nullopt. The sum is not held against int's range, so callers keep the text short:
// dayOfDateString passes four digits at most.
std::optional<int> digits(std::string_view text) {
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

// The built-in table's dates, the odd Wednesdays of 2000, 2010 and 2012
// included. Columns: Easter, Labour Day, Thanksgiving, Victoria Day, Civic
// Holiday.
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
  // The longest year std::chrono::year holds, -32767, makes 12 characters with month and day, so
  // the terminator fits as well.
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
  return text;
}

std::optional<sys_days> dayOfDateString(std::string_view text) {
  // The length is tested first, since the indexing and the substr calls below rely on it. A year
  // of five digits, which dateStringOf can write, makes 11 characters and is turned down here.
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
  const auto m = digits(text.substr(0, 2)), d = digits(text.substr(3, 2)), y = digits(text.substr(6));
  if (!m || !d || !y) return std::nullopt;
  const year_month_day date = year{*y} / month(*m) / day(*d);
  // Without ok(), sys_days would carry an excess day over into the next month: 02-30-2021 would
  // become March 2.
  return date.ok() ? std::optional(sys_days{date}) : std::nullopt;
}

std::optional<sys_days> movableTableDay(TableColumn column, int year) {
  const std::string text = std::to_string(year);
  // The rows hold their years as text, so the number is compared in its decimal form.
  const auto row = std::ranges::find(movableHolidayTable, text, &MovableHolidayYear::year);
  if (row == movableHolidayTable.end()) return std::nullopt;
  // The column's number is the index into monthDays, so TableColumn must keep the order of the
  // table's columns. Easter of 2000 joins "04-23" and "2000" into "04-23-2000".
  return dayOfDateString(std::string(row->monthDays[static_cast<std::size_t>(column)]) + "-" + text);
}

}  // namespace jubilaire
