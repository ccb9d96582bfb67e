/*
 * Finds the next holiday after a given date by asking the calendar day by day from tomorrow, so
 * the nearest one wins and today's own is never counted.
 */
#include "countdown.h"

#include "cp437.h"

namespace jubilaire {

std::string countdownLine(const HolidayCalendar& calendar, std::string_view dateString) {
  const std::optional<std::chrono::sys_days> today = dayOfDateString(dateString);
  if (!today) return "";
  for (int ahead = 1; ahead <= countdownDays; ++ahead) {
    if (const HolidayEntry* next = calendar.findHoliday(dateStringOf(*today + std::chrono::days{ahead})))
      return std::to_string(ahead) + (ahead == 1 ? " day" : " days") + " until " + toCp437(next->name);
  }
  return "";
}

}  // namespace jubilaire
