/*
 * Offers each holiday in two forms: a description returned by value, and a finished bulletin
 * returned by reference. For the anniversary, the second renders the first once and keeps the
 * result in a function-local static, so its reference stays valid until the program's statics are
 * destroyed and later calls do no rendering.
 */
#pragma once

#include "bulletin_description.h"
#include "holiday_bulletin.h"

namespace jubilaire {

// What each holiday's bulletins show.
BulletinDescription anniversaryDescription();
BulletinDescription remembranceDayDescription();
BulletinDescription seasonsGreetingsDescription();
BulletinDescription newYearsDayDescription();
BulletinDescription canadaDayDescription();
BulletinDescription easterDescription();
BulletinDescription victoriaDayDescription();
BulletinDescription civicHolidayDescription();
BulletinDescription labourDayDescription();
BulletinDescription thanksgivingDescription();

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
