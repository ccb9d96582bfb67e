#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jubilaire {

// The first and last years of the movable holiday table.
int firstMovableYear();
int lastMovableYear();

// Two digits, hyphen, two digits, hyphen, four digits.
bool hasDateForm(std::string_view text);

// The year of a date of that form when the calendar has the day (02-30-2000 it
// has not); nullopt otherwise.
std::optional<int> yearOfDate(std::string_view dateString);

// A year from 1 to 9999 written as four digits; nullopt for anything else.
std::optional<int> parseYear(std::string_view text);

// "YEAR" or "YEAR-YEAR", the first no later than the last: the first and the last.
std::optional<std::pair<int, int>> parseYears(std::string_view text);

// Every day of the year as "MM-DD-YYYY", in order.
std::vector<std::string> daysOfYear(int year);

}  // namespace jubilaire
