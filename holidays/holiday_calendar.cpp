#include "holiday_calendar.h"

#include <map>

#include "regions.h"

namespace jubilaire {

using namespace std::chrono;

HolidayCalendar::HolidayCalendar(Calendar calendar, const std::vector<HolidayEntry>& packHolidays,
                                 std::string_view region)
    : calendar_(calendar) {
  std::map<std::string, std::string> takenBy;  // key -> its pack
  for (const auto* table : {&packHolidays, &builtInHolidays()}) {
    for (const HolidayEntry& holiday : *table) {
      if (!inRegion(holiday.regions, region)) continue;
      const auto [taken, first] = takenBy.emplace(holiday.key, holiday.pack);
      if (first || taken->second == holiday.pack) {
        if (holiday.on) holidays_.push_back(holiday);
      } else if (!holiday.pack.empty()) {
        hidden_.push_back({holiday, taken->second});
      }
    }
  }
}

// The table's date in its years, where the holiday has one; the rule elsewhere,
// and for the built-in movable holidays only when the rules are asked for.
std::optional<sys_days> HolidayCalendar::firstDayIn(const HolidayEntry& holiday, int year) const {
  if (year < holiday.fromYear || year > holiday.untilYear) return std::nullopt;
  if (holiday.tableColumn != HolidayEntry::noTableColumn) {
    if (const std::optional<sys_days> day = movableTableDay(holiday.tableColumn, year)) return day;
    if (calendar_ == Calendar::Table) return std::nullopt;
  }
  return dateIn(holiday.rule, year);
}

// A holiday of one year may reach into the next (Season's Greetings of three
// days, an observed date), or, observed, back into the one before.
bool HolidayCalendar::isOn(const HolidayEntry& holiday, sys_days day) const {
  const int year = static_cast<int>(year_month_day{day}.year());
  for (int y = year - 1; y <= year + 1; ++y) {
    const std::optional<sys_days> first = firstDayIn(holiday, y);
    if (first && day >= *first && day < *first + days{holiday.days}) return true;
  }
  return false;
}

std::vector<const HolidayEntry*> HolidayCalendar::holidaysOn(std::string_view dateString) const {
  std::vector<const HolidayEntry*> found;
  const std::optional<sys_days> day = dayOfDateString(dateString);
  if (!day) return found;
  for (const HolidayEntry& holiday : holidays_)
    if (isOn(holiday, *day)) found.push_back(&holiday);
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

std::vector<std::pair<std::string, std::string>> movableHolidayDates() {
  std::vector<std::pair<std::string, std::string>> dates;
  for (const MovableHolidayYear& row : movableHolidayTable)
    for (const HolidayEntry& holiday : builtInHolidays())
      if (holiday.tableColumn != HolidayEntry::noTableColumn)
        dates.emplace_back(std::string(row.monthDays[holiday.tableColumn]) + "-" + std::string(row.year), holiday.key);
  return dates;
}

}  // namespace jubilaire
