#pragma once

#include <ostream>

#include "holiday_table.h"

namespace jubilaire {

// A holiday case prints as its key.
inline void PrintTo(const HolidayEntry& holiday, std::ostream* os) { *os << holiday.key; }

}  // namespace jubilaire
