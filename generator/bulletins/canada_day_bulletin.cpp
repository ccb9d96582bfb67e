#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin canadaDayBulletin = {{"CanadaDay"}, {"CanadaDay\033[0m"}, {"!|#|#|#"}};

}  // namespace jubilaire
