/*
 * Computes the date of Easter Sunday from the year alone, in integer arithmetic.
 */
#include "holiday_rules.h"

namespace jubilaire {

using namespace std::chrono;

// The anonymous Gregorian algorithm for the computus (Meeus/Jones/Butcher).
year_month_day easterSunday(int y) {
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  // For 2024, h is 4, l is 5 and m is 0, so 123 / 31 gives month 3 and 123 % 31 + 1 gives day 31.
  const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
  return year{y} / month / day;
}

}  // namespace jubilaire
