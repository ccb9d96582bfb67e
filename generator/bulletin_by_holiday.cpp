/*
 * Finds a holiday's bulletin by a linear search of a fixed table of functions, and calls only the
 * one that matches.
 */
#include "bulletin_by_holiday.h"

#include <algorithm>
#include <array>
#include <utility>

#include "all_bulletins.h"

namespace jubilaire {

namespace {

using BulletinOfHoliday = const HolidayBulletin& (*)();

// Keep the count equal to the rows: spare entries would hold a null function under the zero
// Holiday value.
constexpr std::array<std::pair<Holiday, BulletinOfHoliday>, 10> bulletinsByHoliday = {{
    {Holiday::Anniversary, anniversaryBulletin},
    {Holiday::RemembranceDay, remembranceDayBulletin},
    {Holiday::SeasonsGreetings, seasonsGreetingsBulletin},
    {Holiday::NewYearsDay, newYearsDayBulletin},
    {Holiday::CanadaDay, canadaDayBulletin},
    {Holiday::Easter, easterBulletin},
    {Holiday::LabourDay, labourDayBulletin},
    {Holiday::Thanksgiving, thanksgivingBulletin},
    {Holiday::VictoriaDay, victoriaDayBulletin},
    {Holiday::CivicHoliday, civicHolidayBulletin},
}};

}  // namespace

const HolidayBulletin* holidayBulletin(Holiday holiday) {
  const auto found = std::ranges::find(bulletinsByHoliday, holiday, &std::pair<Holiday, BulletinOfHoliday>::first);
  // The caller gets the address of what the function returns, so that bulletin must outlive the
  // call.
  return found == bulletinsByHoliday.end() ? nullptr : &found->second();
}

}  // namespace jubilaire
