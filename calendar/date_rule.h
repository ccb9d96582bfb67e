#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace jubilaire {

// When a holiday falls in a year, as a pack or the built-in table writes it:
//   "07-01"                        a fixed month-day
//   "first monday of september"    first to fifth, or last, weekday of a month
//   "monday before 05-25"          the weekday before (or after) a month-day
//   "easter", "easter - 2"         Easter Sunday and an offset in days
// Any of them followed by "observed": a Saturday moves to the Friday before, a
// Sunday to the Monday after.
struct DateRule {
  enum class Kind { Fixed, NthWeekday, LastWeekday, WeekdayBefore, WeekdayAfter, Easter };
  Kind kind = Kind::Fixed;
  std::chrono::month_day monthDay{std::chrono::January / 1};
  std::chrono::month month = std::chrono::January;
  std::chrono::weekday weekday = std::chrono::Monday;
  unsigned nth = 1;
  int easterOffset = 0;
  bool observed = false;
};

// The rule a text writes; nullopt with the reason in `why`.
std::optional<DateRule> readDateRule(std::string_view text, std::string& why);

// The rule's day in a year; nullopt where the year has none (a fifth Monday
// the month lacks, 02-29 outside leap years).
std::optional<std::chrono::sys_days> dateIn(const DateRule& rule, int year);

// "MM-DD" with a day the month can have (02-29 included); nullopt otherwise.
std::optional<std::chrono::month_day> readMonthDay(std::string_view text);

}  // namespace jubilaire
