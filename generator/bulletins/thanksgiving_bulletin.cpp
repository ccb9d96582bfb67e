#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin thanksgivingBulletin = {{"Thanksgiving"}, {"Thanksgiving\033[0m"}, {"!|#|#|#"}};

}  // namespace jubilaire
