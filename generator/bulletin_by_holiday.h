#pragma once

#include "calendar.h"
#include "holiday_bulletin.h"

namespace jubilaire {

// The bulletin written on a holiday; nullptr for Holiday::None.
const HolidayBulletin* holidayBulletin(Holiday holiday);

}  // namespace jubilaire
