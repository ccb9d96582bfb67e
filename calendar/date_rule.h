#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace jubilaire {

// A day of a year as a rule first names it, before any move:
//   "07-01"                        a fixed month-day
//   "first monday of september"    first to fifth (1st to 5th), or last, weekday of a month
//   "monday before 05-25"          the weekday before (or after) a month-day, not the day itself;
//   "fourth sunday before 12-25"   the first to fifth of them
//   "monday on or after 05-25"     the weekday on or before (or after) a month-day
//   "easter", "easter - 2"         Easter Sunday and an offset of 0 to 366 days
// Weekdays and months may be written whole or short ("fri", "feb", "sept"), and
// "in" for "of".
struct DayRule {
  enum class Kind {
    Fixed,
    NthWeekday,
    LastWeekday,
    NthWeekdayBefore,
    NthWeekdayAfter,
    WeekdayOnOrBefore,
    WeekdayOnOrAfter,
    Easter
  };
  Kind kind = Kind::Fixed;
  std::chrono::month_day monthDay{std::chrono::January / 1};
  std::chrono::month month = std::chrono::January;
  std::chrono::weekday weekday = std::chrono::Monday;
  unsigned nth = 1;
  int easterOffset = 0;
};

// When a holiday falls in a year: a day, or "DAY if WEEKDAY else DAY" (the
// first day in the years it falls on the weekday, the second in the others),
// followed by at most one move:
//   "observed"           a Saturday to the Friday before, a Sunday to the Monday after
//   "weekend to monday"  a Saturday or a Sunday to the Monday after
//   "substitute"         the day stays, and a Saturday or a Sunday gives the next
//                        weekday that is free too, which the calendar finds
struct DateRule {
  enum class Move { None, Observed, WeekendToMonday, Substitute };
  DayRule day{};
  std::optional<std::chrono::weekday> onWeekday{};
  DayRule otherwise{};
  Move move = Move::None;
};

// The rule a text writes; nullopt with the reason in `why`, and a suggestion
// where a word of the rules' own comes near.
std::optional<DateRule> readDateRule(std::string_view text, std::string& why);

// The rule's day in a year, moved as it says; a substitute's own day. nullopt
// where the year has none (a fifth Monday the month lacks, 02-29 outside leap
// years).
std::optional<std::chrono::sys_days> dateIn(const DateRule& rule, int year);

// "MM-DD" with a day the month can have (02-29 included); nullopt otherwise.
std::optional<std::chrono::month_day> readMonthDay(std::string_view text);

}  // namespace jubilaire
