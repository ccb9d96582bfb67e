#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar.h"
#include "holiday_table.h"

namespace jubilaire {

// The built-in holidays and the packs' in one table: pack holidays first, in
// the order given, then the built-in ones. A key belongs to its first entry,
// so a pack entry replaces (or, switched off, removes) the built-in of its key.
class HolidayCalendar {
 public:
  explicit HolidayCalendar(Calendar calendar = Calendar::Table, const std::vector<HolidayEntry>& packHolidays = {});

  // The holidays on a date "MM-DD-YYYY": the one whose bulletins are written
  // first, then those it hides. None for any other text.
  std::vector<const HolidayEntry*> holidaysOn(std::string_view dateString) const;
  // The first of those; nullptr on a day without a holiday.
  const HolidayEntry* findHoliday(std::string_view dateString) const;
  // The first day of the holiday's days in a year; nullopt when it has none there.
  std::optional<std::chrono::sys_days> firstDayIn(const HolidayEntry& holiday, int year) const;
  // The holidays that are on, in the order they win.
  const std::vector<HolidayEntry>& holidays() const { return holidays_; }

 private:
  Calendar calendar_;
  std::vector<HolidayEntry> holidays_;
};

// Today's holiday among the built-in ones; nullptr for none.
const HolidayEntry* findHoliday(std::string_view dateString, Calendar calendar = Calendar::Table);

}  // namespace jubilaire
