/*
 * Checks and reads dates and years given as text, and lists the days of a year. Form and calendar
 * validity are separate questions: hasDateForm looks at the characters only, while yearOfDate
 * relies on dayOfDateString.
 */
#include "preview_date.h"

#include <algorithm>
#include <chrono>

#include "calendar.h"

namespace jubilaire {

namespace {

std::optional<int> digits(std::string_view text) {
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int value = 0;
  // Cannot overflow, as the callers here pass at most four characters.
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

bool hasDateForm(std::string_view text) {
  // Tests that digits are present, not their value, so "13-45-1995" passes.
  return text.size() == 10 && text[2] == '-' && text[5] == '-' && digits(text.substr(0, 2)) &&
         digits(text.substr(3, 2)) && digits(text.substr(6));
}

std::optional<int> yearOfDate(std::string_view dateString) {
  const std::optional<std::chrono::sys_days> day = dayOfDateString(dateString);
  if (!day) return std::nullopt;
  return static_cast<int>(std::chrono::year_month_day{*day}.year());
}

std::optional<int> parseYear(std::string_view text) { return text.size() == 4 ? digits(text) : std::nullopt; }

// Needs a table that is not empty, with its rows in year order and four-digit years.
int firstMovableYear() { return *parseYear(movableHolidayTable.front().year); }

int lastMovableYear() { return *parseYear(movableHolidayTable.back().year); }

std::vector<std::string> daysOfYear(int year) {
  using namespace std::chrono;
  std::vector<std::string> days;
  // Stops at the first day of another year, so leap years give 366 entries without a special case.
  for (sys_days day = sys_days{std::chrono::year{year} / January / 1};
       year_month_day{day}.year() == std::chrono::year{year}; day += std::chrono::days{1})
    days.push_back(dateStringOf(day));
  return days;
}

}  // namespace jubilaire
