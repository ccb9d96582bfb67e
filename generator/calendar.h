#pragma once

#include <array>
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

// Today's holiday for a date "MM-DD-YYYY". Fixed dates match in every year,
// movable ones only on the table's dates.
Holiday findHoliday(std::string_view dateString);

// Every date of movableHolidayTable as "MM-DD-YYYY", with its column's holiday.
std::vector<std::pair<std::string, Holiday>> movableHolidayDates();

}  // namespace jubilaire
