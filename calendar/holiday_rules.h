#pragma once

#include <chrono>

namespace jubilaire {

// Easter Sunday of a year of the Gregorian calendar.
std::chrono::year_month_day easterSunday(int year);

}  // namespace jubilaire
