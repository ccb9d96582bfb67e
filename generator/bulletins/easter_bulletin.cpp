#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin easterBulletin = {{"Easter"}, {"Easter\033[0m"}, {"!|#|#|#"}};

}  // namespace jubilaire
