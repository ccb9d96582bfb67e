#include "holiday_calendar.h"

#include <algorithm>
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
  if (holiday.tableColumn) {
    if (const std::optional<sys_days> day = movableTableDay(*holiday.tableColumn, year)) return day;
    if (calendar_ == Calendar::Table) return std::nullopt;
  }
  return dateIn(holiday.rule, year);
}

bool HolidayCalendar::isOn(const HolidayEntry& holiday, sys_days day) const {
  const int year = static_cast<int>(year_month_day{day}.year());
  for (int y = year - 1; y <= year + 1; ++y) {
    const std::optional<sys_days> first = firstDayIn(holiday, y);
    if (first && day >= *first && day < *first + days{holiday.days}) return true;
  }
  return false;
}

// The days of the holidays of one year, each with its holiday's place in the
// table, and the substitutes for those on a weekend: in date order, each the
// next weekday that no holiday of an overlapping region has as its own day and
// no earlier substitute took.
HolidayCalendar::YearDays HolidayCalendar::daysIn(int year) const {
  YearDays own, blocking;
  for (int y : {year, year + 1}) {
    for (size_t at = 0; at < holidays_.size(); ++at) {
      const std::optional<sys_days> first = firstDayIn(holidays_[at], y);
      for (int day = 0; first && day < holidays_[at].days; ++day)
        (y == year ? own : blocking).emplace_back(*first + days{day}, at);
    }
  }
  blocking.insert(blocking.end(), own.begin(), own.end());
  std::ranges::sort(own);
  YearDays all = own;
  for (const auto& [day, at] : own) {
    const weekday w{day};
    if (holidays_[at].rule.move != DateRule::Move::Substitute || (w != Saturday && w != Sunday)) continue;
    const std::vector<std::string>& regions = holidays_[at].regions;
    const auto taken = [&](sys_days candidate) {
      return std::ranges::any_of(blocking, [&](const auto& other) {
        return other.first == candidate && regionsOverlap(holidays_[other.second].regions, regions);
      });
    };
    sys_days substitute = day + days{1};
    while (weekday{substitute} == Saturday || weekday{substitute} == Sunday || taken(substitute)) substitute += days{1};
    blocking.emplace_back(substitute, at);
    all.emplace_back(substitute, at);
  }
  return all;
}

// Kept for a few years at a time, since a listing or a countdown asks day by day.
const HolidayCalendar::YearDays& HolidayCalendar::cachedDaysIn(int year) const {
  constexpr size_t yearsKept = 8;
  if (const auto found = years_.find(year); found != years_.end()) return found->second;
  if (years_.size() >= yearsKept) years_.clear();
  return years_.emplace(year, daysIn(year)).first->second;
}

// A holiday of one year may reach into the next (Season's Greetings of three
// days, an observed date, a substitute), or, observed, back into the one before.
std::vector<const HolidayEntry*> HolidayCalendar::holidaysOn(std::string_view dateString) const {
  std::vector<const HolidayEntry*> found;
  const std::optional<sys_days> day = dayOfDateString(dateString);
  if (!day) return found;
  const int year = static_cast<int>(year_month_day{*day}.year());
  std::vector<size_t> places;
  for (int y = year - 1; y <= year + 1; ++y)
    for (const auto& [holidayDay, at] : cachedDaysIn(y))
      if (holidayDay == *day) places.push_back(at);
  std::ranges::sort(places);
  places.erase(std::unique(places.begin(), places.end()), places.end());
  for (const size_t at : places) found.push_back(&holidays_[at]);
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
