#include "calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>

namespace jubilaire {
namespace {

using namespace std::chrono;

// Easter Sunday by the Gregorian computus.
year_month_day easterSunday(int y) {
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451, month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
  return year{y} / month / day;
}

year_month_day nthMonday(int y, unsigned m, unsigned n) { return year_month_day{sys_days{year{y} / m / Monday[n]}}; }

std::string dateString(year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", unsigned(date.month()), unsigned(date.day()), int(date.year()));
  return text;
}

// What each column holds by rule; the table's three Wednesdays are checked apart.
std::string ruleDate(Holiday holiday, int y) {
  switch (holiday) {
    case Holiday::Easter: return dateString(easterSunday(y));
    case Holiday::LabourDay: return dateString(nthMonday(y, 9, 1));
    case Holiday::Thanksgiving: return dateString(nthMonday(y, 10, 2));
    case Holiday::VictoriaDay: return dateString(nthMonday(y, 5, 4));
    default: return dateString(nthMonday(y, 8, 1));
  }
}

TEST(FindHoliday, EdgeDates) {
  const std::pair<const char*, Holiday> cases[] = {
      {"12-24-2020", Holiday::SeasonsGreetings}, {"12-25-2020", Holiday::SeasonsGreetings},
      {"12-26-2020", Holiday::SeasonsGreetings}, {"12-23-2020", Holiday::None},
      {"12-27-2020", Holiday::None},             {"07-01-2005", Holiday::CanadaDay},
      {"07-08-2005", Holiday::Anniversary},      {"11-11-1990", Holiday::RemembranceDay},
      {"01-01-1980", Holiday::NewYearsDay},      {"04-11-1993", Holiday::None},
      {"09-08-2010", Holiday::LabourDay},        {"09-06-2010", Holiday::None},
      {"10-04-2000", Holiday::Thanksgiving},     {"10-09-2000", Holiday::None},
      {"08-08-2012", Holiday::CivicHoliday},     {"08-06-2012", Holiday::None},
      {"05-27-1996", Holiday::VictoriaDay},      {"05-20-1996", Holiday::None},
      {"04-12-2020", Holiday::Easter},           {"04-13-2020", Holiday::None},
      {"04-12-2019", Holiday::None},             {"02-29-2000", Holiday::None},
      {"04-12-20200", Holiday::None},            {"04-12", Holiday::None},
      {"", Holiday::None},
  };
  for (const auto& [date, holiday] : cases) EXPECT_EQ(findHoliday(date), holiday) << date;
}

TEST(FindHoliday, EveryTableDateGivesItsColumn) {
  const auto dates = movableHolidayDates();
  ASSERT_EQ(dates.size(), 135u);
  EXPECT_EQ(dates.front().first, "04-03-1994");
  EXPECT_EQ(dates.back().first, "08-03-2020");
  std::set<std::string> distinct;
  for (const auto& [date, holiday] : dates) {
    EXPECT_EQ(findHoliday(date), holiday) << date;
    distinct.insert(date);
  }
  EXPECT_EQ(distinct.size(), 135u);
}

TEST(MovableHolidayTable, FollowsTheRulesButForThreeWednesdays) {
  const std::set<std::string> wednesdays = {"09-08-2010", "10-04-2000", "08-08-2012"};
  for (size_t row = 0; row < movableHolidayTable.size(); ++row) {
    const int y = 1994 + static_cast<int>(row);
    EXPECT_EQ(movableHolidayTable[row].year, std::to_string(y));
    for (size_t column = 0; column < movableHolidayColumns.size(); ++column) {
      const std::string date = std::string(movableHolidayTable[row].monthDays[column]) + "-" + std::to_string(y);
      if (wednesdays.contains(date)) continue;
      EXPECT_EQ(date, ruleDate(movableHolidayColumns[column], y));
    }
  }
  for (const std::string& date : wednesdays) {
    const int y = std::stoi(date.substr(6));
    const unsigned m = std::stoul(date.substr(0, 2)), d = std::stoul(date.substr(3, 2));
    EXPECT_EQ(weekday{sys_days{year{y} / m / d}}, Wednesday) << date;
    EXPECT_NE(findHoliday(date), Holiday::None) << date;
  }
}

}  // namespace
}  // namespace jubilaire
