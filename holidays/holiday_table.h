#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendar.h"
#include "date_rule.h"
#include "day_bulletin.h"

namespace jubilaire {

// One holiday, built in or from a pack: what the calendar, the bulletin lookup,
// the listing and the preview know of it.
struct HolidayEntry {
  std::string key{};
  std::string name{};
  DateRule rule{};
  int days = 1;
  int fromYear = 1;
  int untilYear = 9999;
  // A built-in movable holiday's column of movableHolidayTable, whose dates
  // come before the rule in the table's years.
  std::optional<TableColumn> tableColumn{};
  bool on = true;
  // The ISO 3166-2 codes of the regions it belongs to; none: every region's.
  std::vector<std::string> regions{};
  // The pack it comes from; "" for a built-in one.
  std::string pack{};
  // Its bulletins in a year; packs may draw a different set each year.
  std::function<DayBulletin(int year)> bulletin{};
};

// The built-in holidays, in the order the calendar tries them.
const std::vector<HolidayEntry>& builtInHolidays();

}  // namespace jubilaire
