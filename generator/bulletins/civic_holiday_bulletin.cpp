#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin civicHolidayBulletin = {{"CivicHoliday"}, {"CivicHoliday\033[0m"}, {"!|#|#|#"}};

}  // namespace jubilaire
