/*
 * Turns a holiday value into the words shown for it, by searching a small constant table from the
 * front.
 */
#include "holiday_names.h"

#include <algorithm>
#include <array>
#include <utility>

namespace jubilaire {

namespace {

constexpr std::array<std::pair<Holiday, std::string_view>, 11> holidayNames = {{
    {Holiday::Anniversary, "Anniversary of Northgable BBS"},
    {Holiday::RemembranceDay, "Remembrance Day"},
    {Holiday::SeasonsGreetings, "Season's Greetings"},
    {Holiday::NewYearsDay, "New Year's Day"},
    {Holiday::CanadaDay, "Canada Day"},
    {Holiday::Easter, "Easter"},
    {Holiday::LabourDay, "Labour Day"},
    {Holiday::Thanksgiving, "Thanksgiving"},
    {Holiday::VictoriaDay, "Victoria Day"},
    {Holiday::CivicHoliday, "Civic Holiday"},
    {Holiday::None, "no holiday"},
}};

}  // namespace

// The search result is dereferenced without a test for the end, so a new Holiday value needs its
// row in the table before it is passed here.
std::string_view holidayName(Holiday holiday) {
  return std::ranges::find(holidayNames, holiday, &std::pair<Holiday, std::string_view>::first)->second;
}

}  // namespace jubilaire
