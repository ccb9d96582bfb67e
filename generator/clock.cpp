/*
 * Gives the local date and time as text; strftime's count sets the string's length, 10 characters
 * for the date and 8 for the time.
 */
#include "clock.h"

#include <ctime>

namespace jubilaire {

namespace {

std::string nowAs(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, format, &local));
}

}  // namespace

std::string SystemClock::dateString() const { return nowAs("%m-%d-%Y"); }

std::string SystemClock::timeString() const { return nowAs("%H:%M:%S"); }

}  // namespace jubilaire
