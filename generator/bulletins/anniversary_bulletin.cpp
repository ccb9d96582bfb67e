#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin anniversaryBulletin = {{"Anniversary"}, {"Anniversary\033[0m"}, {"!|#|#|#"}};

}  // namespace jubilaire
