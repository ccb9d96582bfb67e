#include "holiday_calendar.h"

#include <set>

namespace jubilaire {

using namespace std::chrono;

HolidayCalendar::HolidayCalendar(Calendar calendar, const std::vector<HolidayEntry>& packHolidays)
    : calendar_(calendar) {
  std::set<std::string> taken;
  for (const auto* table : {&packHolidays, &builtInHolidays()})
    for (const HolidayEntry& holiday : *table)
      if (taken.insert(holiday.key).second && holiday.on) holidays_.push_back(holiday);
}

// The table's date in its years, where the holiday has one; the rule elsewhere,
// and for the built-in movable holidays only when the rules are asked for.
std::optional<sys_days> HolidayCalendar::firstDayIn(const HolidayEntry& holiday, int year) const {
  if (year < holiday.fromYear || year > holiday.untilYear) return std::nullopt;
  if (holiday.tableColumn) {
    if (const std::optional<sys_days> day = movableTableDay(*holiday.tableColumn, year)) return day;
    if (calendar_ == Calendar::Table) return std::nullopt;
  }
  return dateIn(holiday.rule, year);
}

// A holiday of one year may reach into the next (Season's Greetings of three
// days, an observed date), or, observed, back into the one before.
std::vector<const HolidayEntry*> HolidayCalendar::holidaysOn(std::string_view dateString) const {
  std::vector<const HolidayEntry*> found;
  const std::optional<sys_days> day = dayOfDateString(dateString);
  if (!day) return found;
  const int year = static_cast<int>(year_month_day{*day}.year());
  for (const HolidayEntry& holiday : holidays_) {
    for (int y = year - 1; y <= year + 1; ++y) {
      const std::optional<sys_days> first = firstDayIn(holiday, y);
      if (first && *day >= *first && *day < *first + days{holiday.days}) {
        found.push_back(&holiday);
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
  static const HolidayCalendar table(Calendar::Table), rules(Calendar::Rules);
  return (calendar == Calendar::Table ? table : rules).findHoliday(dateString);
}

}  // namespace jubilaire
