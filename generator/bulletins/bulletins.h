/*
 * Declares one accessor per occasion, which hands out the finished bulletin by const reference, so
 * callers can read its lines but not change them in place.
 */
#pragma once

#include "holiday_bulletin.h"

namespace jubilaire {

// Each built on first use.
const HolidayBulletin& anniversaryBulletin();
const HolidayBulletin& remembranceDayBulletin();
const HolidayBulletin& seasonsGreetingsBulletin();
const HolidayBulletin& newYearsDayBulletin();
const HolidayBulletin& canadaDayBulletin();
const HolidayBulletin& easterBulletin();
const HolidayBulletin& victoriaDayBulletin();
const HolidayBulletin& civicHolidayBulletin();
const HolidayBulletin& labourDayBulletin();
const HolidayBulletin& thanksgivingBulletin();

}  // namespace jubilaire
