#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin remembranceDayBulletin = {{"RemembranceDay"}, {"RemembranceDay\033[0m"}, {"!|#|#|#"}};

}  // namespace jubilaire
