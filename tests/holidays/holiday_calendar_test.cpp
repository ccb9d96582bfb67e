/*
 * Checks which holiday key a date gives, first from the fixed table of movable dates for 1994 to
 * 2020 and then by computed rules. The helpers flatten the table into pairs of date and key, turn
 * a lookup into a key, and work out a movable date from easterSunday or a std::chrono weekday, so
 * the table and the rules can be held against each other. Dates travel as "MM-DD-YYYY" strings,
 * and the tests cut month, day and year out of them by position. The later tests go past the
 * table's years, where the rules alone answer.
 */
#include "holiday_calendar.h"
#include "holiday_names.h"
#include "holiday_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace jubilaire {
namespace {

// Every date of movableHolidayTable as "MM-DD-YYYY", with its holiday's key.
std::vector<std::pair<std::string, std::string>> movableHolidayDates() {
  std::vector<std::pair<std::string, std::string>> dates;
  // Years form the outer loop, so the list runs from 1994 to 2020 and its two ends can be checked;
  // a holiday without a table column is passed over.
  for (const MovableHolidayYear& row : movableHolidayTable)
    for (const HolidayEntry& holiday : builtInHolidays())
      if (holiday.tableColumn)
        dates.emplace_back(
            std::string(row.monthDays[static_cast<std::size_t>(*holiday.tableColumn)]) + "-" + std::string(row.year),
            holiday.key);
  return dates;
}

using namespace std::chrono;

std::string dateString(year_month_day date) { return dateStringOf(sys_days{date}); }

// The key of the holiday on a date; "" for none.
std::string keyOn(std::string_view date, Calendar calendar = Calendar::Table) {
  // A null result becomes "", so a test expects "no holiday" with the same string comparison as a
  // key.
  const HolidayEntry* holiday = findHoliday(date, calendar);
  return holiday ? holiday->key : "";
}

// What each movable holiday is by rule; the table's three Wednesdays are
// checked apart, and its Victoria Day is the fourth Monday of May, not the
// Monday before May 25.
std::string ruleDate(const std::string& key, int y) {
  if (key == "easter") return dateString(easterSunday(y));
  // Month, weekday and index pick the nth Monday: May 1996 has Mondays on the 6th, 13th, 20th and
  // 27th, so Monday[4] gives 05-27-1996.
  const std::map<std::string, year_month_weekday> mondays = {
      {"labour-day", year{y} / September / Monday[1]},
      {"thanksgiving", year{y} / October / Monday[2]},
      {"victoria-day", year{y} / May / Monday[4]},
      {"civic-holiday", year{y} / August / Monday[1]},
  };
  // at() throws for a key that has no rule here, so a new movable column in the table needs an
  // entry in this map too.
  return dateString(sys_days{mondays.at(key)});
}

TEST(FindHoliday, EdgeDates) {
  // Dates that give nothing sit close to ones that do: 09-06-2010 is the first Monday but the
  // table holds the 8th, 04-12-2019 is the next year's Easter day, and 04-12-20200 matches if only
  // a prefix is compared.
  const std::pair<const char*, const char*> cases[] = {
      {"12-24-2020", "seasons-greetings"},
      {"12-25-2020", "seasons-greetings"},
      {"12-26-2020", "seasons-greetings"},
      {"12-23-2020", ""},
      {"12-27-2020", ""},
      {"07-01-2005", "canada-day"},
      {"07-08-2005", "anniversary"},
      {"11-11-1990", "remembrance-day"},
      {"01-01-1980", "new-years-day"},
      {"04-11-1993", ""},
      {"09-08-2010", "labour-day"},
      {"09-06-2010", ""},
      {"10-04-2000", "thanksgiving"},
      {"10-09-2000", ""},
      {"08-08-2012", "civic-holiday"},
      {"08-06-2012", ""},
      {"05-27-1996", "victoria-day"},
      {"05-20-1996", ""},
      {"04-12-2020", "easter"},
      {"04-13-2020", ""},
      {"04-12-2019", ""},
      {"02-29-2000", ""},
      {"04-12-20200", ""},
      {"04-12", ""},
      {"", ""},
  };
  for (const auto& [date, key] : cases) EXPECT_EQ(keyOn(date), key) << date;
}

TEST(FindHoliday, EveryTableDateGivesItsColumn) {
  const auto dates = movableHolidayDates();
  // 27 years times five movable holidays make 135; the assertion also stops the test before
  // front() and back() would read an empty list.
  ASSERT_EQ(dates.size(), 135u);
  EXPECT_EQ(dates.front().first, "04-03-1994");
  EXPECT_EQ(dates.back().first, "08-03-2020");
  std::set<std::string> distinct;
  for (const auto& [date, key] : dates) {
    EXPECT_EQ(keyOn(date), key) << date;
    distinct.insert(date);
  }
  // Equal sizes show that no two table entries share a date, which a lookup returning a single key
  // could not tell apart.
  EXPECT_EQ(distinct.size(), 135u);
}

TEST(MovableHolidayTable, FollowsTheRulesButForThreeWednesdays) {
  const std::set<std::string> wednesdays = {"09-08-2010", "10-04-2000", "08-08-2012"};
  for (size_t row = 0; row < movableHolidayTable.size(); ++row) {
    const int y = 1994 + static_cast<int>(row);
    EXPECT_EQ(movableHolidayTable[row].year, std::to_string(y));
  }
  for (const auto& [date, key] : movableHolidayDates()) {
    if (wednesdays.contains(date)) continue;
    EXPECT_EQ(date, ruleDate(key, std::stoi(date.substr(6)))) << key;
  }
  for (const std::string& date : wednesdays) {
    const int y = std::stoi(date.substr(6));
    const unsigned m = std::stoul(date.substr(0, 2)), d = std::stoul(date.substr(3, 2));
    EXPECT_EQ(weekday{sys_days{year{y} / m / d}}, Wednesday) << date;
    // An exempted date must still be a holiday, or skipping it above would hide nothing.
    EXPECT_NE(keyOn(date), "") << date;
  }
}

// Published dates of the holidays; the day after each is none, and without the
// rules each is none too.
TEST(FindHolidayByRules, GivesThePublishedDates) {
  // These dates lie outside 1994 to 2020, as the check without the rules requires; 03-22-2285 and
  // 04-25-2038 are the earliest and latest days Easter can take.
  const std::pair<std::string, std::vector<std::string>> published[] = {
      {"easter",
       {"04-04-2021", "04-17-2022", "04-09-2023", "03-31-2024", "04-20-2025", "03-22-2285", "04-25-2038",
        "04-11-1993"}},
      {"victoria-day", {"05-24-2021", "05-23-2022", "05-22-2023", "05-20-2024", "05-19-2025", "05-18-2026"}},
      {"civic-holiday", {"08-02-2021", "08-01-2022", "08-07-2023", "08-05-2024", "08-04-2025"}},
      {"labour-day", {"09-06-2021", "09-05-2022", "09-04-2023", "09-02-2024", "09-01-2025"}},
      {"thanksgiving", {"10-11-2021", "10-10-2022", "10-09-2023", "10-14-2024", "10-13-2025"}},
  };
  for (const auto& [key, dates] : published) {
    for (const std::string& date : dates) {
      EXPECT_EQ(keyOn(date, Calendar::Rules), key) << date;
      EXPECT_EQ(keyOn(date), "") << date << " without the rules";
      const unsigned m = std::stoul(date.substr(0, 2)), d = std::stoul(date.substr(3, 2));
      const sys_days day = year{std::stoi(date.substr(6))} / m / d;
      // Adding to sys_days carries over the end of a month: 03-31-2024 is followed by 04-01-2024.
      EXPECT_EQ(keyOn(dateString(day + days{1}), Calendar::Rules), "") << date << " and a day";
    }
  }
  EXPECT_EQ(keyOn("12-25-2026", Calendar::Rules), "seasons-greetings");
  EXPECT_EQ(keyOn("12-23-2026", Calendar::Rules), "");
}

TEST(FindHolidayByRules, KeepsTheTableInItsYears) {
  for (sys_days day = year{1994} / 1 / 1; day <= sys_days{year{2020} / 12 / 31}; day += days{1}) {
    const std::string date = dateString(year_month_day{day});
    EXPECT_EQ(keyOn(date, Calendar::Rules), keyOn(date)) << date;
  }
  // The loop shows only that both modes agree; these fixed answers show that they agree on the
  // table's date.
  EXPECT_EQ(keyOn("05-27-1996", Calendar::Rules), "victoria-day");
  EXPECT_EQ(keyOn("05-20-1996", Calendar::Rules), "");
  EXPECT_EQ(keyOn("04-12-20200", Calendar::Rules), "");
}

class EveryBuiltInHoliday : public testing::TestWithParam<HolidayEntry> {};

// Each of its days, by the rules, in years past the table; not the day after.
TEST_P(EveryBuiltInHoliday, IsFoundOnEachOfItsDaysByTheRules) {
  const HolidayEntry& holiday = GetParam();
  const HolidayCalendar calendar(Calendar::Rules);
  for (int y = 2021; y <= 2040; ++y) {
    const std::optional<sys_days> first = calendar.firstDayIn(holiday, y);
    // The assertion guards the dereferences of first below.
    ASSERT_TRUE(first) << y;
    // A three-day holiday from 12-24 must match on the 24th, 25th and 26th, and the check after
    // the loop then takes the 27th.
    for (int day = 0; day < holiday.days; ++day)
      EXPECT_EQ(keyOn(dateStringOf(*first + days{day}), Calendar::Rules), holiday.key);
    EXPECT_NE(keyOn(dateStringOf(*first + days{holiday.days}), Calendar::Rules), holiday.key);
  }
}

// GoogleTest allows only letters, digits and underscores in these names, so "canada-day" becomes
// canada_day; the keys must differ for the names to differ.
INSTANTIATE_TEST_SUITE_P(Table, EveryBuiltInHoliday, testing::ValuesIn(builtInHolidays()), [](const auto& info) {
  std::string name = info.param.key;
  std::ranges::replace(name, '-', '_');
  return name;
});

// Years before 1000 are read and written with four digits.
TEST(FindHolidayByRules, ReadsYearsBeforeAThousand) { EXPECT_EQ(keyOn("04-14-0999", Calendar::Rules), "easter"); }

}  // namespace
}  // namespace jubilaire
