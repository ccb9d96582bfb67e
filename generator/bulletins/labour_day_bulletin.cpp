#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin labourDayBulletin = {{"LabourDay"}, {"LabourDay\033[0m"}, {"!|#|#|#"}};

}  // namespace jubilaire
