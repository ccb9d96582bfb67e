/*
 * Checks the calendar's basic conversions: dates to and from MM-DD-YYYY text, calendar names to
 * their values, and the movable days from the table and from the Easter calculation. Text, names
 * and years that have no answer must give nullopt, not a nearby guess.
 */
#include "calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "holiday_rules.h"

namespace jubilaire {
namespace {

using namespace std::chrono;

// The clock's form: the year zero-padded before 1000, so that it reads back.
TEST(DateStringOf, HasTenCharactersInEveryFourDigitYear) {
  const std::pair<year_month_day, std::string> cases[] = {
      {year{1} / January / 1, "01-01-0001"},
      {year{999} / April / 14, "04-14-0999"},
      {year{1000} / December / 31, "12-31-1000"},
      {year{9999} / December / 31, "12-31-9999"},
  };
  for (const auto& [date, text] : cases) {
    EXPECT_EQ(dateStringOf(sys_days{date}), text);
    EXPECT_EQ(dayOfDateString(text), sys_days{date}) << text;
  }
  // In turn: no text, a day February lacks, the year first, a one-digit month and a two-digit
  // year. The reader takes the padded form alone.
  for (const char* text : {"", "02-30-2026", "2026-01-01", "1-01-2026", "01-01-26"})
    EXPECT_EQ(dayOfDateString(text), std::nullopt) << text;
}

TEST(CalendarNamed, TableOrRules) {
  EXPECT_EQ(calendarNamed("table"), Calendar::Table);
  EXPECT_EQ(calendarNamed("rules"), Calendar::Rules);
  // Names match whole and in lower case, so neither "Rules" nor "rule" is taken.
  for (const char* name : {"", "Rules", "rule", "foo"}) EXPECT_EQ(calendarNamed(name), std::nullopt) << name;
}

// Each column by its name, in the table's first and last years only.
TEST(MovableTableDay, NamesItsColumnInTheTablesYears) {
  EXPECT_EQ(movableTableDay(TableColumn::Easter, 1994), sys_days{year{1994} / April / 3});
  EXPECT_EQ(movableTableDay(TableColumn::CivicHoliday, 2020), sys_days{year{2020} / August / 3});
  EXPECT_EQ(movableTableDay(TableColumn::Easter, 1993), std::nullopt);
  EXPECT_EQ(movableTableDay(TableColumn::Easter, 2021), std::nullopt);
}

TEST(EasterSunday, FallsOnThePublishedDays) {
  // 1818 and 2038 hold the ends of Easter's range, March 22 and April 25, where an error in the
  // calculation's corrections would show.
  const std::pair<int, year_month_day> cases[] = {
      {1818, year{1818} / March / 22}, {2008, year{2008} / March / 23}, {2019, year{2019} / April / 21},
      {2026, year{2026} / April / 5},  {2038, year{2038} / April / 25},
  };
  for (const auto& [y, day] : cases) EXPECT_EQ(easterSunday(y), day) << y;
}

}  // namespace
}  // namespace jubilaire
