#include "preview_date.h"

#include <algorithm>
#include <cstdio>

#include "calendar.h"

namespace jubilaire {

namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int month, int year) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

std::optional<int> digits(std::string_view text) {
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

bool hasDateForm(std::string_view text) {
  return text.size() == 10 && text[2] == '-' && text[5] == '-' && digits(text.substr(0, 2)) &&
         digits(text.substr(3, 2)) && digits(text.substr(6));
}

std::optional<int> yearOfDate(std::string_view dateString) {
  if (!hasDateForm(dateString)) return std::nullopt;
  const int month = *digits(dateString.substr(0, 2));
  const int day = *digits(dateString.substr(3, 2));
  const int year = *digits(dateString.substr(6));
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year)) return std::nullopt;
  return year;
}

std::optional<int> parseYear(std::string_view text) { return text.size() == 4 ? digits(text) : std::nullopt; }

int firstMovableYear() { return *parseYear(movableHolidayTable.front().year); }

int lastMovableYear() { return *parseYear(movableHolidayTable.back().year); }

std::vector<std::string> daysOfYear(int year) {
  std::vector<std::string> days;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= daysInMonth(month, year); ++day) {
      char text[32];
      std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
      days.emplace_back(text);
    }
  return days;
}

}  // namespace jubilaire
