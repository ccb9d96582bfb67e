/*
 * Turns dates and years written as text into numbers, and a year into its dates. The form of a
 * date is checked apart from whether the calendar has the day. A year is read by asking for its
 * New Year's Day, and a range of years is read as two single years.
 */
#include "preview_date.h"

#include <chrono>

#include "calendar.h"

namespace jubilaire {

bool hasDateForm(std::string_view text) {
  if (text.size() != 10) return false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool hyphen = at == 2 || at == 5;
    // Comparing with '0' and '9' directly keeps the check free of the locale and of negative char
    // values.
    if (hyphen ? text[at] != '-' : text[at] < '0' || text[at] > '9') return false;
  }
  return true;
}

std::optional<int> yearOfDate(std::string_view dateString) {
  const std::optional<std::chrono::sys_days> day = dayOfDateString(dateString);
  if (!day) return std::nullopt;
  return static_cast<int>(std::chrono::year_month_day{*day}.year());
}

// New Year's Day of the year tells whether it is one of four digits.
std::optional<int> parseYear(std::string_view text) {
  const std::optional<int> year = text.size() == 4 ? yearOfDate("01-01-" + std::string(text)) : std::nullopt;
  return year && *year >= 1 ? year : std::nullopt;
}

std::optional<std::pair<int, int>> parseYears(std::string_view text) {
  const size_t hyphen = text.find('-');
  // Without a hyphen substr gets npos and takes the whole text, so "1999" gives 1999 to 1999. In
  // "1999-2001-5" the second part is "2001-5", which fails on its length.
  const std::optional<int> first = parseYear(text.substr(0, hyphen));
  const std::optional<int> last = hyphen == std::string_view::npos ? first : parseYear(text.substr(hyphen + 1));
  if (!first || !last || *last < *first) return std::nullopt;
  return std::pair{*first, *last};
}

// The table must not be empty and must run in year order, as its ends are taken for the extremes.
int firstMovableYear() { return *parseYear(movableHolidayTable.front().year); }

int lastMovableYear() { return *parseYear(movableHolidayTable.back().year); }

std::vector<std::string> daysOfYear(int year) {
  using namespace std::chrono;
  std::vector<std::string> days;
  for (sys_days day = sys_days{std::chrono::year{year} / January / 1};
       year_month_day{day}.year() == std::chrono::year{year}; day += std::chrono::days{1})
    days.push_back(dateStringOf(day));
  return days;
}

}  // namespace jubilaire
