#pragma once

#include <string_view>

#include "calendar.h"
#include "holiday_bulletin.h"

namespace jubilaire {

// How the preview names a holiday; "no holiday" for Holiday::None.
std::string_view holidayName(Holiday holiday);

// The bulletin JUBL writes for the holiday; nullptr for Holiday::None.
const HolidayBulletin* holidayBulletin(Holiday holiday);

}  // namespace jubilaire
