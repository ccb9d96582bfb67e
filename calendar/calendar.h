#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace jubilaire {

// The built-in movable holidays that movableHolidayTable has a column of dates
// for, in the order of its columns.
enum class TableColumn { Easter, LabourDay, Thanksgiving, VictoriaDay, CivicHoliday };
inline constexpr std::size_t tableColumnCount = 5;

// One year of the built-in movable holidays as month-days "MM-DD", one column
// per holiday.
struct MovableHolidayYear {
  std::string_view year;
  std::array<std::string_view, tableColumnCount> monthDays;
};

extern const std::array<MovableHolidayYear, 27> movableHolidayTable;

// A column's day of movableHolidayTable in a year; nullopt outside the table's years.
std::optional<std::chrono::sys_days> movableTableDay(TableColumn column, int year);

// Where the built-in movable holidays come from: the table alone, which ends
// with 2020, or the table in its years and the holidays' rules in every other.
enum class Calendar { Table, Rules };

// The calendar of "table" or "rules", as the programs' --calendar names it.
std::optional<Calendar> calendarNamed(std::string_view name);

// A day as "MM-DD-YYYY", the year zero-padded to four digits (more from 10000 on),
// and back; nullopt for any other text.
std::string dateStringOf(std::chrono::sys_days day);
std::optional<std::chrono::sys_days> dayOfDateString(std::string_view dateString);

}  // namespace jubilaire
