#include "calendar.h"

#include <algorithm>
#include <cstdio>

#include "holiday_rules.h"

namespace jubilaire {

namespace {

struct FixedHoliday {
  std::string_view monthDay;
  Holiday holiday;
};

constexpr std::array<FixedHoliday, 7> fixedHolidays = {{
    {"07-08", Holiday::Anniversary},
    {"11-11", Holiday::RemembranceDay},
    {"12-24", Holiday::SeasonsGreetings},
    {"12-25", Holiday::SeasonsGreetings},
    {"12-26", Holiday::SeasonsGreetings},
    {"01-01", Holiday::NewYearsDay},
    {"07-01", Holiday::CanadaDay},
}};

std::string tableDate(const MovableHolidayYear& row, size_t column) {
  return std::string(row.monthDays[column]) + "-" + std::string(row.year);
}

using MonthDays = std::array<std::string, movableHolidayColumns.size()>;

std::string monthDayOf(std::chrono::year_month_day date) {
  char text[8];
  std::snprintf(text, sizeof text, "%02u-%02u", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

MonthDays tableMonthDays(const MovableHolidayYear& row) {
  MonthDays monthDays;
  std::ranges::copy(row.monthDays, monthDays.begin());
  return monthDays;
}

// In the order of movableHolidayColumns.
MonthDays ruleMonthDays(int year) {
  return {monthDayOf(easterSunday(year)), monthDayOf(labourDay(year)), monthDayOf(thanksgiving(year)),
          monthDayOf(victoriaDay(year)), monthDayOf(civicHoliday(year))};
}

std::optional<int> fourDigitYear(std::string_view text) {
  if (text.size() != 4) return std::nullopt;
  int year = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    year = year * 10 + (c - '0');
  }
  return year;
}

// The one place that decides where a year's movable holidays come from: the
// table in its years, the rules elsewhere when they are asked for, else none.
std::optional<MonthDays> movableMonthDays(std::string_view year, Calendar calendar) {
  for (const MovableHolidayYear& row : movableHolidayTable)
    if (row.year == year) return tableMonthDays(row);
  const std::optional<int> number = fourDigitYear(year);
  if (calendar == Calendar::Table || !number) return std::nullopt;
  return ruleMonthDays(*number);
}

}  // namespace

// The dates as the calendar has always recognised them, the odd Wednesdays of
// 2000, 2010 and 2012 included.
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

std::optional<Calendar> calendarNamed(std::string_view name) {
  if (name == "table") return Calendar::Table;
  if (name == "rules") return Calendar::Rules;
  return std::nullopt;
}

Holiday findHoliday(std::string_view dateString, Calendar calendar) {
  const std::string_view monthDay = dateString.substr(0, 5);
  for (const FixedHoliday& fixed : fixedHolidays)
    if (monthDay == fixed.monthDay) return fixed.holiday;
  // A movable date is the whole text: month-day, hyphen, four-digit year.
  if (dateString.size() != 10 || dateString[5] != '-') return Holiday::None;
  const std::optional<MonthDays> monthDays = movableMonthDays(dateString.substr(6), calendar);
  for (size_t column = 0; monthDays && column < movableHolidayColumns.size(); ++column)
    if (monthDay == (*monthDays)[column]) return movableHolidayColumns[column];
  return Holiday::None;
}

std::vector<std::pair<std::string, Holiday>> movableHolidayDates() {
  std::vector<std::pair<std::string, Holiday>> dates;
  for (const MovableHolidayYear& row : movableHolidayTable)
    for (size_t column = 0; column < movableHolidayColumns.size(); ++column)
      dates.emplace_back(tableDate(row, column), movableHolidayColumns[column]);
  return dates;
}

}  // namespace jubilaire
