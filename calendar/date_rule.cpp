#include "date_rule.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "holiday_rules.h"

namespace jubilaire {

using namespace std::chrono;

namespace {

constexpr std::array<std::string_view, 7> weekdayNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                          "thursday", "friday", "saturday"};
constexpr std::array<std::string_view, 12> monthNames = {"january",   "february", "march",    "april",
                                                         "may",       "june",     "july",     "august",
                                                         "september", "october",  "november", "december"};
constexpr std::array<std::string_view, 5> ordinals = {"first", "second", "third", "fourth", "fifth"};

template <size_t N>
std::optional<unsigned> indexIn(const std::array<std::string_view, N>& names, std::string_view word) {
  const auto found = std::ranges::find(names, word);
  if (found == names.end()) return std::nullopt;
  return static_cast<unsigned>(found - names.begin());
}

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::exchange(word, {}));
    } else {
      word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::optional<unsigned> twoDigits(std::string_view text) {
  if (text.size() != 2 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return static_cast<unsigned>((text[0] - '0') * 10 + (text[1] - '0'));
}

// "easter", "easter+39", "easter - 2": the words after "easter" joined.
std::optional<DateRule> easterRule(const std::vector<std::string>& words, std::string& why) {
  std::string offset;
  for (size_t i = 1; i < words.size(); ++i) offset += words[i];
  DateRule rule{.kind = DateRule::Kind::Easter};
  if (offset.empty()) return rule;
  const bool sign = offset[0] == '+' || offset[0] == '-';
  const char* first = offset.data() + (sign ? 1 : 0);
  const char* last = offset.data() + offset.size();
  int days = 0;
  const auto [end, error] = std::from_chars(first, last, days);
  if (!sign || first == last || error != std::errc() || end != last || days > 366) {
    why = "'" + offset + "' is not an offset of days such as + 1 or - 2";
    return std::nullopt;
  }
  rule.easterOffset = offset[0] == '-' ? -days : days;
  return rule;
}

std::optional<DateRule> nthWeekdayRule(const std::vector<std::string>& words, std::string& why) {
  const auto weekdayIndex = indexIn(weekdayNames, words[1]);
  const auto monthIndex = words.size() == 4 ? indexIn(monthNames, words[3]) : std::nullopt;
  if (words.size() != 4 || !weekdayIndex || words[2] != "of" || !monthIndex) {
    const std::string weekdayWord = weekdayIndex ? words[1] : "monday";
    const std::string monthWord = indexIn(monthNames, words.back()) ? words.back() : "september";
    why = "write it as '" + words[0] + " " + weekdayWord + " of " + monthWord + "'";
    return std::nullopt;
  }
  DateRule rule{.kind = words[0] == "last" ? DateRule::Kind::LastWeekday : DateRule::Kind::NthWeekday,
                .month = month{*monthIndex + 1},
                .weekday = weekday{*weekdayIndex}};
  if (const auto nth = indexIn(ordinals, words[0])) rule.nth = *nth + 1;
  return rule;
}

std::optional<DateRule> weekdayNearRule(const std::vector<std::string>& words, std::string& why) {
  const auto weekdayIndex = indexIn(weekdayNames, words[0]);
  const auto monthDay = words.size() == 3 ? readMonthDay(words[2]) : std::nullopt;
  if (words.size() != 3 || (words[1] != "before" && words[1] != "after") || !monthDay) {
    why = "write it as '" + words[0] + " before 05-25' or '" + words[0] + " after 05-25'";
    return std::nullopt;
  }
  return DateRule{.kind = words[1] == "before" ? DateRule::Kind::WeekdayBefore : DateRule::Kind::WeekdayAfter,
                  .monthDay = *monthDay,
                  .weekday = weekday{*weekdayIndex}};
}

std::optional<DateRule> ruleOfWords(const std::vector<std::string>& words, std::string& why) {
  const std::string& first = words[0];
  if (first.starts_with("easter")) {
    std::vector<std::string> split = words;
    split[0] = "easter";
    if (first.size() > 6) split.insert(split.begin() + 1, first.substr(6));
    return easterRule(split, why);
  }
  if (indexIn(ordinals, first) || first == "last") return nthWeekdayRule(words, why);
  if (indexIn(weekdayNames, first)) return weekdayNearRule(words, why);
  if (words.size() == 1 && first.size() == 5 && first[2] == '-') {
    if (const auto monthDay = readMonthDay(first)) return DateRule{.monthDay = *monthDay};
    why = "'" + first + "' is a day no year has";
    return std::nullopt;
  }
  why = "expected MM-DD, 'first monday of september', 'monday before 05-25' or 'easter - 2'";
  return std::nullopt;
}

sys_days observedDay(sys_days day) {
  const weekday w{day};
  if (w == Saturday) return day - days{1};
  if (w == Sunday) return day + days{1};
  return day;
}

std::optional<sys_days> unobservedDateIn(const DateRule& rule, int y) {
  switch (rule.kind) {
    case DateRule::Kind::Fixed: {
      const year_month_day date = year{y} / rule.monthDay;
      return date.ok() ? std::optional(sys_days{date}) : std::nullopt;
    }
    case DateRule::Kind::NthWeekday: {
      const year_month_weekday date = year{y} / rule.month / rule.weekday[rule.nth];
      return date.ok() ? std::optional(sys_days{date}) : std::nullopt;
    }
    case DateRule::Kind::LastWeekday: return sys_days{year{y} / rule.month / rule.weekday[last]};
    case DateRule::Kind::WeekdayBefore:
    case DateRule::Kind::WeekdayAfter: {
      const year_month_day anchor = year{y} / rule.monthDay;
      if (!anchor.ok()) return std::nullopt;
      const bool before = rule.kind == DateRule::Kind::WeekdayBefore;
      const sys_days next = sys_days{anchor} + days{before ? -1 : 1};
      return before ? next - (weekday{next} - rule.weekday) : next + (rule.weekday - weekday{next});
    }
    case DateRule::Kind::Easter: return sys_days{easterSunday(y)} + days{rule.easterOffset};
  }
  return std::nullopt;
}

}  // namespace

std::optional<month_day> readMonthDay(std::string_view text) {
  if (text.size() != 5 || text[2] != '-') return std::nullopt;
  const auto m = twoDigits(text.substr(0, 2)), d = twoDigits(text.substr(3));
  if (!m || !d) return std::nullopt;
  const month_day monthDay = month{*m} / day{*d};
  return monthDay.ok() ? std::optional(monthDay) : std::nullopt;
}

std::optional<DateRule> readDateRule(std::string_view text, std::string& why) {
  std::vector<std::string> words = wordsOf(text);
  const bool observed = !words.empty() && words.back() == "observed";
  if (observed) words.pop_back();
  if (words.empty()) {
    why = "the date rule is empty";
    return std::nullopt;
  }
  std::optional<DateRule> rule = ruleOfWords(words, why);
  if (rule) rule->observed = observed;
  return rule;
}

std::optional<sys_days> dateIn(const DateRule& rule, int year) {
  const std::optional<sys_days> date = unobservedDateIn(rule, year);
  return date && rule.observed ? std::optional(observedDay(*date)) : date;
}

}  // namespace jubilaire
