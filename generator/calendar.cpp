#include "calendar.h"

#include <algorithm>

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

bool inColumn(std::string_view dateString, size_t column) {
  return std::ranges::any_of(
      movableHolidayTable, [&](const MovableHolidayYear& row) { return dateString == tableDate(row, column); });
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

Holiday findHoliday(std::string_view dateString) {
  const std::string_view monthDay = dateString.substr(0, 5);
  for (const FixedHoliday& fixed : fixedHolidays)
    if (monthDay == fixed.monthDay) return fixed.holiday;
  for (size_t column = 0; column < movableHolidayColumns.size(); ++column)
    if (inColumn(dateString, column)) return movableHolidayColumns[column];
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
