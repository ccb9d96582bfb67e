#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace jubilaire {

// The length of a date "MM-DD-YYYY".
inline constexpr size_t dateStringLength = 10;

// The local date and time as the generator shows and logs them.
class Clock {
 public:
  virtual ~Clock() = default;
  // "MM-DD-YYYY", the year zero-padded; longer from the year 10000 on
  virtual std::string dateString() const = 0;
  // "HH:MM:SS", 24-hour clock
  virtual std::string timeString() const = 0;
};

class SystemClock : public Clock {
 public:
  std::string dateString() const override;
  std::string timeString() const override;
};

// A clock that always shows the same moment, for tests and previews of a given day.
class FixedClock : public Clock {
 public:
  FixedClock(std::string date, std::string time) : date_(std::move(date)), time_(std::move(time)) {}
  std::string dateString() const override { return date_; }
  std::string timeString() const override { return time_; }

 private:
  std::string date_;
  std::string time_;
};

}  // namespace jubilaire
