#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin seasonsGreetingsBulletin = {{"SeasonsGreetings"}, {"SeasonsGreetings\033[0m"}, {"!|#|#|#"}};

}  // namespace jubilaire
