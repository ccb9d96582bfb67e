#pragma once

#include <string>
#include <string_view>

#include "holiday_calendar.h"
#include "pack_text.h"

namespace jubilaire {

// How far ahead the countdown looks: a year and a day, so that every yearly
// holiday is found.
inline constexpr int countdownDays = 366;

// The longest holiday name whose countdown line ("366 days until NAME") fits
// 79 columns.
inline constexpr std::size_t longestCountdownName = widestTextLine - std::string_view("366 days until ").size();

// "12 days until Season's Greetings" from a day without a holiday to the next
// holiday of the calendar, in code page 437; "" when none comes within reach.
std::string countdownLine(const HolidayCalendar& calendar, std::string_view dateString);

}  // namespace jubilaire
