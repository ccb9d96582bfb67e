#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin victoriaDayBulletin = {{"VictoriaDay"}, {"VictoriaDay\033[0m"}, {"!|#|#|#"}};

}  // namespace jubilaire
