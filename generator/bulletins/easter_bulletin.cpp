#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin easterBulletin = {
    {"Easter"},
    {"Easter\033[0m"},
    {
     "!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W|c09",
     "!|Y0A000500|@1901Easter Weekend|S0103|F1E0V09|F301909|F3X1909|F4Q1809",
     "!|F5J1809|F6J1D09|F7X1609|FAA1C09|FBD1A09|FC21K09|FD71G09|FEJ1A09",
     "!|FFL1A09|Y05000200|@1801Have A Great|#|#|#",
    }};

}  // namespace jubilaire
