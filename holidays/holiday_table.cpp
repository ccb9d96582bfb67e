/*
 * Builds the list of built-in holidays once and hands out a reference to it. Each row gives its
 * date rule as text, which goes through readDateRule, so a rule that cannot be read stops the
 * first caller with a logic_error instead of dropping the holiday. What a row does not give, such
 * as the years, the regions and the pack, keeps HolidayEntry's defaults.
 */
#include "holiday_table.h"

#include <stdexcept>

#include "all_bulletins.h"

namespace jubilaire {

namespace {

using BulletinOfHoliday = const HolidayBulletin& (*)();

HolidayEntry builtIn(std::string key, std::string name, std::string_view rule, int days, BulletinOfHoliday bulletin,
                     std::optional<TableColumn> tableColumn = std::nullopt) {
  std::string why;
  const std::optional<DateRule> dateRule = readDateRule(rule, why);
  // The message reads key, so this check must stay ahead of the move out of it below.
  if (!dateRule) throw std::logic_error("built-in holiday " + key + ": " + why);
  // The callback ignores the year it is given: a built-in holiday asks the same bulletin function
  // every year.
  return {.key = std::move(key),
          .name = std::move(name),
          .rule = *dateRule,
          .days = days,
          .tableColumn = tableColumn,
          .bulletin = [bulletin](int) { return DayBulletin{.lines = bulletin()}; }};
}

}  // namespace

// The movable ones name their column of movableHolidayTable. Victoria Day's
// rule is the law's; the table has the fourth Monday of May instead.
const std::vector<HolidayEntry>& builtInHolidays() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference; should a row throw, the next call starts the table again.
  static const std::vector<HolidayEntry> table = {
      builtIn("anniversary", "Anniversary of Northgable BBS", "07-08", 1, anniversaryBulletin),
      builtIn("remembrance-day", "Remembrance Day", "11-11", 1, remembranceDayBulletin),
      builtIn("seasons-greetings", "Season's Greetings", "12-24", 3, seasonsGreetingsBulletin),
      builtIn("new-years-day", "New Year's Day", "01-01", 1, newYearsDayBulletin),
      builtIn("canada-day", "Canada Day", "07-01", 1, canadaDayBulletin),
      builtIn("easter", "Easter", "easter", 1, easterBulletin, TableColumn::Easter),
      builtIn("labour-day", "Labour Day", "first monday of september", 1, labourDayBulletin, TableColumn::LabourDay),
      builtIn("thanksgiving", "Thanksgiving", "second monday of october", 1, thanksgivingBulletin,
              TableColumn::Thanksgiving),
      builtIn("victoria-day", "Victoria Day", "monday before 05-25", 1, victoriaDayBulletin, TableColumn::VictoriaDay),
      builtIn("civic-holiday", "Civic Holiday", "first monday of august", 1, civicHolidayBulletin,
              TableColumn::CivicHoliday),
  };
  return table;
}

}  // namespace jubilaire
