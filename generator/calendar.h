#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jubilaire {

enum class Holiday {
  Anniversary,
  RemembranceDay,
  SeasonsGreetings,
  NewYearsDay,
  CanadaDay,
  Easter,
  LabourDay,
  Thanksgiving,
  VictoriaDay,
  CivicHoliday,
  None,
};

// One year of movable holidays as month-days "MM-DD", in the order of
// movableHolidayColumns.
struct MovableHolidayYear {
  std::string_view year;
  std::array<std::string_view, 5> monthDays;
};

inline constexpr std::array<Holiday, 5> movableHolidayColumns = {
    Holiday::Easter, Holiday::LabourDay, Holiday::Thanksgiving, Holiday::VictoriaDay, Holiday::CivicHoliday};

extern const std::array<MovableHolidayYear, 27> movableHolidayTable;

// Where the movable holidays come from: the table alone, which ends with 2020, or
// the table in its years and the holidays' rules in every other.
enum class Calendar { Table, Rules };

// The calendar of "table" or "rules", as the programs' --calendar names it.
std::optional<Calendar> calendarNamed(std::string_view name);

// Today's holiday for a date "MM-DD-YYYY". Fixed dates match in every year,
// movable ones on the table's dates, and with the rules on theirs outside it.
Holiday findHoliday(std::string_view dateString, Calendar calendar = Calendar::Table);

// Every date of movableHolidayTable as "MM-DD-YYYY", with its column's holiday.
std::vector<std::pair<std::string, Holiday>> movableHolidayDates();

}  // namespace jubilaire
