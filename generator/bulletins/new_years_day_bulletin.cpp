#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin newYearsDayBulletin = {{"NewYearsDay"}, {"NewYearsDay\033[0m"}, {"!|#|#|#"}};

}  // namespace jubilaire
