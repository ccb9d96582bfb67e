/*
 * Answers what a holiday is called and which bulletin belongs to it. Both answers come from the
 * same row of one constant table, so a name and its bulletin cannot drift apart.
 */
#include "holidays.h"

#include <algorithm>
#include <array>

#include "bulletins.h"

namespace jubilaire {

namespace {

struct HolidayEntry {
  Holiday holiday;
  std::string_view name;
  // Not owned; null in the row for Holiday::None, so a caller must test it before use.
  const HolidayBulletin* bulletin;
};

const std::array<HolidayEntry, 11> holidayEntries = {{
    {Holiday::Anniversary, "Anniversary of Northgable BBS", &anniversaryBulletin},
    {Holiday::RemembranceDay, "Remembrance Day", &remembranceDayBulletin},
    {Holiday::SeasonsGreetings, "Season's Greetings", &seasonsGreetingsBulletin},
    {Holiday::NewYearsDay, "New Year's Day", &newYearsDayBulletin},
    {Holiday::CanadaDay, "Canada Day", &canadaDayBulletin},
    {Holiday::Easter, "Easter", &easterBulletin},
    {Holiday::LabourDay, "Labour Day", &labourDayBulletin},
    {Holiday::Thanksgiving, "Thanksgiving", &thanksgivingBulletin},
    {Holiday::VictoriaDay, "Victoria Day", &victoriaDayBulletin},
    {Holiday::CivicHoliday, "Civic Holiday", &civicHolidayBulletin},
    {Holiday::None, "no holiday", nullptr},
}};

// Dereferences the search result without a test for the end, so a value passed in must have a row.
const HolidayEntry& entryFor(Holiday holiday) {
  return *std::ranges::find(holidayEntries, holiday, &HolidayEntry::holiday);
}

}  // namespace

std::string_view holidayName(Holiday holiday) { return entryFor(holiday).name; }

const HolidayBulletin* holidayBulletin(Holiday holiday) { return entryFor(holiday).bulletin; }

}  // namespace jubilaire
