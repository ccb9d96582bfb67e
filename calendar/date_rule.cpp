/*
 * Works out the day a date rule gives in one year. dateIn asks dayIn for the rule's first day,
 * turns to the second where the weekday condition fails, and hands the outcome to moved for the
 * weekend shift. A day the year lacks passes through as nullopt and is not moved.
 */
#include "date_rule.h"

#include "holiday_rules.h"

namespace jubilaire {

using namespace std::chrono;

namespace {

std::optional<sys_days> dayOf(year_month_day date) { return date.ok() ? std::optional(sys_days{date}) : std::nullopt; }

// The weekday nearest the anchor on its side, the anchor itself counted or not.
sys_days weekdayBefore(sys_days anchor, weekday w) { return anchor - (weekday{anchor} - w); }
// Subtracting weekdays wraps round the week and gives 0 to 6 days: from a Wednesday, Monday is 5
// days on, not 2 back.
sys_days weekdayAfter(sys_days anchor, weekday w) { return anchor + (w - weekday{anchor}); }

std::optional<sys_days> dayIn(const DayRule& rule, int y) {
  using Kind = DayRule::Kind;
  const weeks later{rule.nth - 1};
  switch (rule.kind) {
    case Kind::Fixed: return dayOf(year{y} / rule.monthDay);
    case Kind::NthWeekday: {
      // A fifth weekday may be missing from the month; converting without ok() would yield a day
      // of the next month.
      const year_month_weekday date = year{y} / rule.month / rule.weekday[rule.nth];
      return date.ok() ? std::optional(sys_days{date}) : std::nullopt;
    }
    case Kind::LastWeekday: return sys_days{year{y} / rule.month / rule.weekday[last]};
    case Kind::NthWeekdayBefore: {
      const std::optional<sys_days> anchor = dayOf(year{y} / rule.monthDay);
      // Starting a day off leaves the anchor out. In 2022, 12-25 is a Sunday, so "fourth sunday
      // before 12-25" starts from 12-24, finds 12-18 and goes back three weeks to 11-27.
      return anchor ? std::optional(weekdayBefore(*anchor - days{1}, rule.weekday) - later) : std::nullopt;
    }
    case Kind::NthWeekdayAfter: {
      const std::optional<sys_days> anchor = dayOf(year{y} / rule.monthDay);
      return anchor ? std::optional(weekdayAfter(*anchor + days{1}, rule.weekday) + later) : std::nullopt;
    }
    case Kind::WeekdayOnOrBefore:
    case Kind::WeekdayOnOrAfter: {
      const std::optional<sys_days> anchor = dayOf(year{y} / rule.monthDay);
      if (!anchor) return std::nullopt;
      return rule.kind == Kind::WeekdayOnOrBefore ? weekdayBefore(*anchor, rule.weekday)
                                                  : weekdayAfter(*anchor, rule.weekday);
    }
    case Kind::Easter: return sys_days{easterSunday(y)} + days{rule.easterOffset};
  }
  return std::nullopt;
}

sys_days moved(sys_days day, DateRule::Move move) {
  const weekday w{day};
  if (w != Saturday && w != Sunday) return day;
  switch (move) {
    case DateRule::Move::Observed: return day + days{w == Saturday ? -1 : 1};
    case DateRule::Move::WeekendToMonday: return weekdayAfter(day, Monday);
    default: return day;
  }
}

}  // namespace

std::optional<sys_days> dateIn(const DateRule& rule, int year) {
  std::optional<sys_days> day = dayIn(rule.day, year);
  // A first day that the year lacks counts as a failed condition too. With "02-01 if friday else
  // first monday of february", 2022 has a Tuesday on 02-01 and so gets 02-07.
  if (rule.onWeekday && (!day || weekday{*day} != *rule.onWeekday)) day = dayIn(rule.otherwise, year);
  return day ? std::optional(moved(*day, rule.move)) : std::nullopt;
}

}  // namespace jubilaire
