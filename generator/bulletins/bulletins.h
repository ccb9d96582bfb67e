#pragma once

#include "holiday_bulletin.h"

namespace jubilaire {

extern const HolidayBulletin anniversaryBulletin;
extern const HolidayBulletin remembranceDayBulletin;
extern const HolidayBulletin seasonsGreetingsBulletin;
extern const HolidayBulletin newYearsDayBulletin;
extern const HolidayBulletin canadaDayBulletin;
extern const HolidayBulletin easterBulletin;
extern const HolidayBulletin victoriaDayBulletin;
extern const HolidayBulletin civicHolidayBulletin;
extern const HolidayBulletin labourDayBulletin;
extern const HolidayBulletin thanksgivingBulletin;

}  // namespace jubilaire
