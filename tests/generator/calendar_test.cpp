/*
 * Tests the look-up of a holiday from a date written as MM-DD-YYYY, first by fixed dates and the
 * table of movable ones for 1994 to 2020, then with the rules that reckon the movable ones in
 * other years. The helpers work out dates with the chrono calendar and put them in the same text
 * form, so that table, rules and published dates can be compared as strings. Within the table's
 * years the table has the last word, even where a rule gives another day.
 */
#include "calendar.h"
#include "holiday_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace jubilaire {
namespace {

using namespace std::chrono;

// Going through sys_days turns "the nth Monday" into a plain day of the month: for May 1996 and n
// = 4 that is May 27.
year_month_day nthMonday(int y, unsigned m, unsigned n) { return year_month_day{sys_days{year{y} / m / Monday[n]}}; }

std::string dateString(year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", unsigned(date.month()), unsigned(date.day()), int(date.year()));
  return text;
}

// What each column holds by rule; the table's three Wednesdays are checked apart,
// and its Victoria Day is the fourth Monday of May, not the Monday before May 25.
std::string ruleDate(Holiday holiday, int y) {
  switch (holiday) {
    case Holiday::Easter: return dateString(easterSunday(y));
    case Holiday::LabourDay: return dateString(labourDay(y));
    case Holiday::Thanksgiving: return dateString(thanksgiving(y));
    case Holiday::VictoriaDay: return dateString(nthMonday(y, 5, 4));
    // Stands for the civic holiday, the one movable column not named above.
    default: return dateString(civicHoliday(y));
  }
}

TEST(FindHoliday, EdgeDates) {
  // Around the fixed dates the neighbouring days must give none. 04-11-1993 was Easter but lies
  // before the table, and 04-12 is Easter in 2020 but not in 2019. Dates with too many or too few
  // characters give none as well.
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
  // 27 years with five movable holidays each make 135.
  ASSERT_EQ(dates.size(), 135u);
  EXPECT_EQ(dates.front().first, "04-03-1994");
  EXPECT_EQ(dates.back().first, "08-03-2020");
  std::set<std::string> distinct;
  for (const auto& [date, holiday] : dates) {
    EXPECT_EQ(findHoliday(date), holiday) << date;
    distinct.insert(date);
  }
  // No date stands twice, so a look-up in the table can have only one answer.
  EXPECT_EQ(distinct.size(), 135u);
}

TEST(MovableHolidayTable, FollowsTheRulesButForThreeWednesdays) {
  const std::set<std::string> wednesdays = {"09-08-2010", "10-04-2000", "08-08-2012"};
  for (size_t row = 0; row < movableHolidayTable.size(); ++row) {
    // Rows have no gaps: row 0 is 1994 and row 26 is 2020.
    const int y = 1994 + static_cast<int>(row);
    EXPECT_EQ(movableHolidayTable[row].year, std::to_string(y));
    for (size_t column = 0; column < movableHolidayColumns.size(); ++column) {
      const std::string date = std::string(movableHolidayTable[row].monthDays[column]) + "-" + std::to_string(y);
      // These differ from their rule, as 09-08-2010 does from Monday 09-06, and are checked in the
      // loop below.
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

// Published dates of the holidays; the day after each is none, and without the
// rules each is none too.
TEST(FindHolidayByRules, GivesThePublishedDates) {
  // All of these years lie outside the table, which is why the look-up without the rules finds
  // nothing. 03-22 and 04-25 are the earliest and latest days on which Easter can fall.
  const std::pair<Holiday, std::vector<std::string>> published[] = {
      {Holiday::Easter,
       {"04-04-2021", "04-17-2022", "04-09-2023", "03-31-2024", "04-20-2025", "03-22-2285", "04-25-2038",
        "04-11-1993"}},
      {Holiday::VictoriaDay, {"05-24-2021", "05-23-2022", "05-22-2023", "05-20-2024", "05-19-2025", "05-18-2026"}},
      {Holiday::CivicHoliday, {"08-02-2021", "08-01-2022", "08-07-2023", "08-05-2024", "08-04-2025"}},
      {Holiday::LabourDay, {"09-06-2021", "09-05-2022", "09-04-2023", "09-02-2024", "09-01-2025"}},
      {Holiday::Thanksgiving, {"10-11-2021", "10-10-2022", "10-09-2023", "10-14-2024", "10-13-2025"}},
  };
  for (const auto& [holiday, dates] : published) {
    for (const std::string& date : dates) {
      EXPECT_EQ(findHoliday(date, Calendar::Rules), holiday) << date;
      EXPECT_EQ(findHoliday(date), Holiday::None) << date << " without the rules";
      const unsigned m = std::stoul(date.substr(0, 2)), d = std::stoul(date.substr(3, 2));
      const sys_days day = year{std::stoi(date.substr(6))} / m / d;
      // Adding to a day count carries over the month's end: the day after 03-31-2024 is
      // 04-01-2024.
      EXPECT_EQ(findHoliday(dateString(day + days{1}), Calendar::Rules), Holiday::None) << date << " and a day";
    }
  }
  EXPECT_EQ(findHoliday("12-25-2026", Calendar::Rules), Holiday::SeasonsGreetings);
  EXPECT_EQ(findHoliday("12-23-2026", Calendar::Rules), Holiday::None);
}

TEST(FindHolidayByRules, KeepsTheTableInItsYears) {
  // Counting in days takes in the leap days too, and the end is included, so each date of the 27
  // years is compared.
  for (sys_days day = year{1994} / 1 / 1; day <= sys_days{year{2020} / 12 / 31}; day += days{1}) {
    const std::string date = dateString(year_month_day{day});
    EXPECT_EQ(findHoliday(date, Calendar::Rules), findHoliday(date)) << date;
  }
  // The rule for Victoria Day would give 05-20 in 1996; the table's 05-27 must win.
  EXPECT_EQ(findHoliday("05-27-1996", Calendar::Rules), Holiday::VictoriaDay);
  EXPECT_EQ(findHoliday("05-20-1996", Calendar::Rules), Holiday::None);
  EXPECT_EQ(findHoliday("04-12-20200", Calendar::Rules), Holiday::None);
}

TEST(CalendarNamed, TableOrRules) {
  EXPECT_EQ(calendarNamed("table"), Calendar::Table);
  EXPECT_EQ(calendarNamed("rules"), Calendar::Rules);
  // Names are matched whole and in lower case, and anything else gives no calendar rather than a
  // default.
  for (const char* name : {"", "Rules", "rule", "foo"}) EXPECT_EQ(calendarNamed(name), std::nullopt) << name;
}

}  // namespace
}  // namespace jubilaire
