/*
 * Shows the local time of Windows as date and time text. Each call takes a new reading, and the
 * date goes through dateStringOf.
 */
#include <windows.h>

#include <chrono>
#include <cstdio>

#include "calendar.h"
#include "clock.h"

namespace jubilaire {
namespace {

std::string twoDigitsEach(const char* format, unsigned first, unsigned second, unsigned third) {
  char text[32];
  const int length = std::snprintf(text, sizeof text, format, first, second, third);
  // std::snprintf returns a negative number on failure, which becomes an empty string.
  return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}

SYSTEMTIME localTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now;
}

}  // namespace

std::string SystemClock::dateString() const {
  using namespace std::chrono;
  const SYSTEMTIME now = localTime();
  // SYSTEMTIME holds the full year and counts months from 1, so nothing is added.
  return dateStringOf(sys_days{year{now.wYear} / month{now.wMonth} / day{now.wDay}});
}

std::string SystemClock::timeString() const {
  const SYSTEMTIME now = localTime();
  return twoDigitsEach("%02u:%02u:%02u", now.wHour, now.wMinute, now.wSecond);
}

}  // namespace jubilaire
