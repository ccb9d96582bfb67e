#pragma once

#include <chrono>

namespace jubilaire {

// The movable holidays of a year of the Gregorian calendar, by their rules.
std::chrono::year_month_day easterSunday(int year);
std::chrono::year_month_day victoriaDay(int year);
std::chrono::year_month_day civicHoliday(int year);
std::chrono::year_month_day labourDay(int year);
std::chrono::year_month_day thanksgiving(int year);

}  // namespace jubilaire
