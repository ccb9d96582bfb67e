#include "holiday_rules.h"

namespace jubilaire {

using namespace std::chrono;

// The anonymous Gregorian algorithm for the computus (Meeus/Jones/Butcher).
year_month_day easterSunday(int y) {
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  // For 2024, h is 4, l is 5 and m is 0; the sum 123 gives month 3 and day 30 + 1, March 31.
  const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
  return year{y} / month / day;
}

// The Monday before May 25, so one of May 18 to 24.
year_month_day victoriaDay(int y) {
  const sys_days may24 = year{y} / May / 24;
  return may24 - (weekday{may24} - Monday);
}

year_month_day civicHoliday(int y) { return sys_days{year{y} / August / Monday[1]}; }

year_month_day labourDay(int y) { return sys_days{year{y} / September / Monday[1]}; }

year_month_day thanksgiving(int y) { return sys_days{year{y} / October / Monday[2]}; }

}  // namespace jubilaire
