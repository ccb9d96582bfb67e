#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin civicHolidayBulletin = {
    {"CivicHoliday"},
    {"CivicHoliday\033[0m"},
    {
     "!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W|c01",
     "!|Y07000700|@2S0BCivic Holiday|c09|Y06000200|@3602Have A Great|#|#|#",
    }};

}  // namespace jubilaire
