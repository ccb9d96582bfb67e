/*
 * Shows the system's local time as date and time text on POSIX systems. Each call takes its own
 * reading, so a date and a time asked for one after the other may lie on either side of midnight.
 */
#include "clock.h"

#include <chrono>
#include <ctime>

#include "calendar.h"

namespace jubilaire {

namespace {

std::tm localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

// strftime's %Y leaves years before 1000 unpadded; the calendar's own form pads them.
std::string SystemClock::dateString() const {
  using namespace std::chrono;
  const std::tm local = localNow();
  // std::tm counts years from 1900 and months from 0.
  return dateStringOf(sys_days{year{local.tm_year + 1900} / month(static_cast<unsigned>(local.tm_mon + 1)) /
                               day(static_cast<unsigned>(local.tm_mday))});
}

std::string SystemClock::timeString() const {
  const std::tm local = localNow();
  char text[16];
  return std::string(text, std::strftime(text, sizeof text, "%H:%M:%S", &local));
}

}  // namespace jubilaire
