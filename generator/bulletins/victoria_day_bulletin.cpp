#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin victoriaDayBulletin = {
    {"VictoriaDay"},
    {"VictoriaDay\033[0m"},
    {
     "!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W|c0F",
     "!|Y05000600|@4K0BVictoria Day|c0A|@4I0CVictoria Day|c02|@4H0DVictoria \\",
     "Day|c0A|Y02000600|@4J0GHave A Great|c02|@4I0GHave A Great|#|#|#",
    }};

}  // namespace jubilaire
