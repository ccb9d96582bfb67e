/*
 * Holds the system clock to zero-padded MM-DD-YYYY and 24-hour HH:MM:SS by pattern, since the
 * moment of the run can't be known beforehand.
 */
#include "clock.h"

#include <gtest/gtest.h>

#include <regex>

namespace jubilaire {
namespace {

TEST(SystemClock, GivesDateAndTimeInTheirDosForms) {
  const SystemClock clock;
  EXPECT_TRUE(std::regex_match(clock.dateString(), std::regex(R"((0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])-\d{4})")))
      << clock.dateString();
  EXPECT_TRUE(std::regex_match(clock.timeString(), std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)")))
      << clock.timeString();
}

}  // namespace
}  // namespace jubilaire
