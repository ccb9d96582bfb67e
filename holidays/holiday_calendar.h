#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar.h"
#include "holiday_table.h"

namespace jubilaire {

// A pack holiday whose key an earlier pack's entry took.
struct HiddenHoliday {
  HolidayEntry holiday;
  std::string hiddenBy;  // the earlier pack
};

// The built-in holidays and the packs' in one table: pack holidays first, in
// the order given, then the built-in ones. A key belongs to its first pack (one
// pack may give it again for other regions), so a pack entry replaces (or,
// switched off, removes) the built-in of its key. With a region chosen, only
// the holidays of that region and those without regions are in it.
class HolidayCalendar {
 public:
  explicit HolidayCalendar(Calendar calendar = Calendar::Table, const std::vector<HolidayEntry>& packHolidays = {},
                           std::string_view region = {});

  // The holidays on a date "MM-DD-YYYY": the one whose bulletins are written
  // first, then those it hides. None for any other text.
  std::vector<const HolidayEntry*> holidaysOn(std::string_view dateString) const;
  // The first of those; nullptr on a day without a holiday.
  const HolidayEntry* findHoliday(std::string_view dateString) const;
  // Whether the day is one of the holiday's own days, the holiday in the calendar or not.
  bool isOn(const HolidayEntry& holiday, std::chrono::sys_days day) const;
  // The first day of the holiday's days in a year; nullopt when it has none there.
  std::optional<std::chrono::sys_days> firstDayIn(const HolidayEntry& holiday, int year) const;
  // The holidays that are on, in the order they win.
  const std::vector<HolidayEntry>& holidays() const { return holidays_; }
  // The region's pack holidays that a later pack gives again, in the order given.
  const std::vector<HiddenHoliday>& hiddenHolidays() const { return hidden_; }

 private:
  using YearDays = std::vector<std::pair<std::chrono::sys_days, size_t>>;  // a day, its holiday's place
  YearDays daysIn(int year) const;
  const YearDays& cachedDaysIn(int year) const;

  Calendar calendar_;
  std::vector<HolidayEntry> holidays_;
  mutable std::map<int, YearDays> years_;
  std::vector<HiddenHoliday> hidden_;
};

// Today's holiday among the built-in ones; nullptr for none.
const HolidayEntry* findHoliday(std::string_view dateString, Calendar calendar = Calendar::Table);

}  // namespace jubilaire
